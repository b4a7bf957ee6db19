#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/headless/recording_audio.h"
#include "engine/services/scripted_random.h"
#include "platform/widgets.h"
#include "player_data/drop.h"
#include "player_data/player_data_fixture.h"

namespace lootline::testing {

// An inventory entry: (save id, item index).
using Entries = InventoryEntries;

// A page fixture scene with an inventory file written before the game starts, and draws the
// test chooses. The page is opened and closed as the navigation would.
class MinigamePage {
public:
    MinigamePage(std::string scene, std::string page) : scene_(std::move(scene)), page_(std::move(page)) {
        auto scripted = std::make_unique<engine::ScriptedRandom>();
        random = scripted.get();
        game.services.random = std::move(scripted);
        auto recording = std::make_unique<engine::RecordingAudio>();
        audio = recording.get();
        game.services.audio = std::move(recording);
    }

    // Owned items get save ids from 2, and the counter stands at the last of them.
    void Launch(const Entries& owned, const std::string& language = "EN") {
        WriteText(path(), InventoryText(owned));
        std::int32_t last = 1;
        for (const auto& entry : owned) last = std::max(last, entry.first);
        game.services.prefs->SetInt("id", last);
        game.services.prefs->SetString("Language", language);
        game.Start(scene_);
        game.Awaken();
        game.Frames(1);
    }

    void Open() { Find(page_).SetActive(true); }
    // The list's buttons leave at the end of the frame.
    void Close() {
        Find(page_).SetActive(false);
        game.Frames(1);
    }
    void Press(const std::string& path) {
        Button* button = Find(path).GetComponent<Button>();
        if (!button) throw std::runtime_error(path + " carries no Button");
        game.world->Press(*button);
    }

    Object& Find(const std::string& path) {
        Object* object = game.world->Find(path);
        if (!object) throw std::runtime_error("no object at " + path);
        return *object;
    }
    bool Shown(const std::string& path) { return Find(path).activeInHierarchy(); }
    std::string TextAt(const std::string& path) { return Find(path).GetComponent<Text>()->text; }
    bool Marked(const Object& button) { return button.Find("True")->activeSelf(); }

    std::string path() const { return game.dataDir() + "/Date.xml"; }
    // What the inventory file holds, in file order.
    Entries File() const {
        pugi::xml_document doc;
        if (!doc.load_file(path().c_str())) return {};
        Entries entries;
        for (pugi::xml_node e : doc.child("root").children("InventoryDrop"))
            entries.emplace_back(e.attribute("id").as_int(), e.attribute("idItems").as_int());
        return entries;
    }

    TestGame game;
    engine::ScriptedRandom* random = nullptr;
    engine::RecordingAudio* audio = nullptr;

private:
    std::string scene_;
    std::string page_;
};

}  // namespace lootline::testing
