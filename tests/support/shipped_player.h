#pragma once

#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/headless/headless_host.h"
#include "engine/runner/script_host.h"
#include "engine/services/seeded_random.h"
#include "platform/preferences.h"
#include "platform/widgets.h"
#include "player_data/items.h"
#include "player_data/player_data_fixture.h"
#include "support/shipped_paths.h"
#include "support/test_game.h"

namespace lootline::testing {

// (save id, item index) of every entry of the inventory file in `dataDir`, in file order; none
// when the file does not read.
inline std::vector<std::pair<std::int32_t, std::int32_t>> InventoryFileEntries(const std::string& dataDir) {
    pugi::xml_document doc;
    if (!doc.load_file((dataDir + "/Date.xml").c_str())) return {};
    std::vector<std::pair<std::int32_t, std::int32_t>> entries;
    for (pugi::xml_node e : doc.child("root").children("InventoryDrop"))
        entries.emplace_back(e.attribute("id").as_int(), e.attribute("idItems").as_int());
    return entries;
}

// The shipped scene on the headless backend, with a device in the given language and a seed,
// played as the script runner plays it.
class ShippedPlayer {
public:
    ShippedPlayer(SystemLanguageKind device, std::uint32_t seed) { Launch(device, seed); }

    // Quits and comes back: a new world on the same data directory.
    void Restart() {
        game.Restart();
        game.Frames(1);
    }

    // A tap as the script runner makes it: refused unless the button is shown and interactable.
    void Tap(const std::string& path) {
        try {
            host.Tap(*game.world, path);
        } catch (const engine::ScriptFailure& e) {
            throw std::runtime_error("tap " + path + ": " + e.what());
        }
    }

    // SELL on the case panel's win view, and yes when the game asks first about a dear win.
    void SellTheWin() {
        const std::string panel = "Canvas/Center/PanelOpenCase";
        Tap(panel + "/Sell");
        if (Shown(panel + "/SellConfirm")) Tap(panel + "/SellConfirm/Panel/Yes");
    }

    Object& At(const std::string& path) {
        Object* object = game.world->Find(path);
        if (!object) throw std::runtime_error("no object at " + path);
        return *object;
    }
    bool Shown(const std::string& path) {
        Object* object = game.world->Find(path);
        return object && object->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) { return At(path).GetComponent<Text>()->text; }
    bool Interactable(const std::string& path) { return At(path).GetComponent<Button>()->interactable; }
    const ItemsParanetrs& Catalogue(std::int32_t idItems) {
        return FindCatalogue(game.platform()).At(idItems);
    }
    PreferenceStore& prefs() { return game.platform().prefs; }

    TestGame game;
    engine::HeadlessHost host;

protected:
    // For a player whose data is prepared before the game starts; Launch starts it.
    ShippedPlayer() = default;

    // For a player who already owns `owned`, one entry an item, whose save ids follow one another.
    void LaunchOwning(SystemLanguageKind device, std::uint32_t seed, const std::vector<std::int32_t>& owned) {
        WriteText(game.dataDir() + "/Date.xml", InventoryText(OwnedItems(owned)));
        game.services.prefs->SetInt("id", static_cast<std::int32_t>(owned.size()) + 1);
        Launch(device, seed);
    }

    void Launch(SystemLanguageKind device, std::uint32_t seed) {
        game.services.language = std::make_unique<FixedSystemLanguage>(device);
        game.services.random = std::make_unique<engine::SeededRandom>(seed);
        game.Start(kShippedScene);
        game.Awaken();
        game.Frames(1);
    }
};

}  // namespace lootline::testing
