#pragma once

#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/headless/headless_host.h"
#include "engine/headless/recording_audio.h"
#include "engine/runner/script_host.h"
#include "minigames/arrow.h"
#include "minigames/roulette.h"
#include "minigames/roulette_twich.h"
#include "minigames/twich.h"
#include "platform/preferences.h"
#include "platform/widgets.h"
#include "player_data/coins.h"
#include "player_data/player_data_fixture.h"
#include "support/test_game.h"

namespace lootline::testing {

// Catalogue indices of the fixture.
enum RouletteItem : std::int32_t { kAxe = 0, kBow = 1, kCrown = 2, kGem = 3 };

struct Owned {
    std::int32_t id;
    std::int32_t idItems;
    friend bool operator==(const Owned&, const Owned&) = default;
};

// The quarters of the fixture's wheel, by the turn that brings each under the pointer.
struct Quarter {
    const char* name;
    float rotation;
};
constexpr Quarter kGreenTop{"ColorGreen", 0};
constexpr Quarter kRedLeft{"ColorRed", -90};
constexpr Quarter kBlackBottom{"ColorBlack", -180};

// tests/fixtures/roulette on a headless game, with the inventory file holding `owned` before
// the game starts, in the given language; the roulette page is shown by Show().
class RouletteScene {
public:
    inline static const std::string kPage = "Canvas/Center/MiniGamesRoulette";
    inline static const std::string kColors = kPage + "/Choice/Colors/";
    inline static const std::string kList = kPage + "/Choice/ChoiceDrop/Viewport/Content";
    inline static const std::string kWheelPage = kPage + "/Roulette";

    explicit RouletteScene(const std::vector<Owned>& owned = {}, bool russian = false) {
        if (!owned.empty()) WriteInventory(owned);
        game.Start(LOOTLINE_SOURCE_DIR "/tests/fixtures/roulette/roulette.json");
        if (russian) game.platform().prefs.SetString("Language", "RU");
        game.Awaken();
        game.Frames(1);
    }

    void WriteInventory(const std::vector<Owned>& owned) {
        std::string xml = "<root>\n";
        for (const Owned& o : owned)
            xml += "  <InventoryDrop id=\"" + std::to_string(o.id) + "\" idItems=\"" +
                   std::to_string(o.idItems) + "\" />\n";
        WriteText(game.dataDir() + "/Date.xml", xml + "</root>\n");
    }

    std::vector<Owned> Inventory() {
        pugi::xml_document doc;
        const std::string file = game.dataDir() + "/Date.xml";
        if (!doc.load_file(file.c_str())) return {};
        std::vector<Owned> entries;
        for (pugi::xml_node e : doc.child("root").children("InventoryDrop"))
            entries.push_back({e.attribute("id").as_int(), e.attribute("idItems").as_int()});
        return entries;
    }

    Object& At(const std::string& path) {
        Object* object = game.world->Find(path);
        if (!object) throw std::runtime_error("the roulette scene has no " + path);
        return *object;
    }
    bool Shown(const std::string& path) { return At(path).activeInHierarchy(); }
    bool Marked(const std::string& path) { return At(path + "/True").activeSelf(); }
    Text& Label(const std::string& path) { return *At(path).GetComponent<Text>(); }
    bool Interactable(const std::string& path) { return At(path).GetComponent<Button>()->interactable; }

    // A tap as a player makes it: refused unless the button is shown and interactable.
    void Tap(const std::string& path) {
        try {
            host.Tap(*game.world, path);
        } catch (const engine::ScriptFailure& e) {
            throw std::runtime_error("tap " + path + ": " + e.what());
        }
    }

    void Show() {
        At(kPage).SetActive(true);
        game.Frames(1);
    }
    void Hide() { At(kPage).SetActive(false); }
    // The item button at `index` of the bet page's list. Clones share their template's name,
    // so a path would name only the first.
    Object& ItemButton(std::size_t index) {
        Object& list = At(kList);
        if (index >= list.childCount())
            throw std::runtime_error("the list has no item " + std::to_string(index));
        return list.child(index);
    }
    void TapItem(std::size_t index) {
        Object& item = ItemButton(index);
        if (!item.activeInHierarchy()) throw std::runtime_error("the item button is not shown");
        game.world->Press(*item.GetComponent<Button>());
    }
    bool ItemMarked(std::size_t index) { return ItemButton(index).Find("True")->activeSelf(); }

    // Chooses a colour and the item at `index`, bets, and lets the wheel page's first frame run.
    void Bet(const std::string& color, std::size_t index) {
        Tap(kColors + color);
        TapItem(index);
        Tap(kPage + "/Choice/Bet");
        game.Frames(1);
    }

    // Turns the wheel, between frames, so that `quarter` lies under the pointer, and lets the
    // pointer touch it.
    void Face(const Quarter& quarter) {
        wheelObject().rect().rotation = quarter.rotation;
        game.Frames(1);
    }

    // Spins and lets the wheel come to rest within its next frame, where it stands now, and
    // settle in the frame after.
    void SpinAndStop() {
        Tap(kWheelPage + "/Spin");
        wheel().scrollSpeed = 0.001f;
        wheel().velocity = 60;
        game.Frames(2);
    }

    Object& wheelObject() { return At(kWheelPage + "/Wheel"); }
    Twich& wheel() { return *wheelObject().GetComponent<Twich>(); }
    Arrow& arrow() { return *At(kWheelPage + "/Pointer").GetComponent<Arrow>(); }
    Roulette& roulette() { return *At(kPage).GetComponent<Roulette>(); }
    Coins& coins() { return *At("Camera").GetComponent<Coins>(); }
    void SetBalance(std::int32_t balance) { coins().AddCoins(balance - coins().CoinsLoad()); }
    PreferenceStore& prefs() { return game.platform().prefs; }
    engine::RecordingAudio& audio() { return static_cast<engine::RecordingAudio&>(game.platform().audio); }
    // How many ticks the pointer has played.
    int Ticks() {
        int n = 0;
        for (const auto& p : audio().played()) n += p.object == "Pointer" ? 1 : 0;
        return n;
    }

    TestGame game;
    engine::HeadlessHost host;
};

}  // namespace lootline::testing
