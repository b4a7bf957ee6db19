#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "case_opening/case_bttn.h"
#include "case_opening/open_case.h"
#include "case_opening/scroll_script.h"
#include "engine/headless/recording_audio.h"
#include "engine/services/scripted_random.h"
#include "engine/services/seeded_random.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/widgets.h"
#include "player_data/coins.h"
#include "support/test_game.h"

namespace lootline::testing {

// Catalogue indices of the fixture, one item per rarity and two odd ones.
enum FixtureItem : std::int32_t {
    kBlue = 0,
    kVioletBlue = 1,
    kPurple = 2,
    kRed = 3,
    kAmber = 4,
    kBlueCap = 5,
    kNoRarity = 6
};

constexpr int kStripItems = 70;
constexpr float kFrame = 1.0f / 60;

// The case button "Starter", the case panel and its strip, from tests/fixtures/case_opening,
// on a headless game that has run its first frame.
class CaseScene {
public:
    explicit CaseScene(std::unique_ptr<Random> random = nullptr) {
        if (random) game.services.random = std::move(random);
        game.Start(LOOTLINE_SOURCE_DIR "/tests/fixtures/case_opening/case_panel.json");
        game.Awaken();
        game.Frames(1);
    }

    Object& Get(const std::string& path) {
        Object* object = game.world->Find(path);
        if (!object) throw std::runtime_error("the case scene has no " + path);
        return *object;
    }
    Object& button() { return Get("Canvas/CaseList/Starter"); }
    CaseBttn& caseBttn() { return *button().GetComponent<CaseBttn>(); }
    Object& panel() { return Get("Canvas/PanelOpenCase"); }
    OpenCase& draw() { return *panel().GetComponent<OpenCase>(); }
    Object& content() { return Get("Canvas/PanelOpenCase/ContentCase/Viewport/Content"); }
    Object& sp() { return Get("Canvas/PanelOpenCase/Sp"); }
    Object& lenta() { return Get("Canvas/PanelOpenCase/Sp/Lenta"); }
    ScrollScript& strip() { return *lenta().GetComponent<ScrollScript>(); }
    Object& stripTemplate() { return *game.world->FindPrefab("Drop"); }
    std::string Label(const std::string& path) { return Get(path).GetComponent<Text>()->text; }
    bool Interactable(const std::string& path) { return Get(path).GetComponent<Button>()->interactable; }

    PreferenceStore& prefs() { return game.platform().prefs; }
    Coins& coins() { return *Get("Camera").GetComponent<Coins>(); }
    void SetBalance(std::int32_t balance) { coins().AddCoins(balance - coins().CoinsLoad()); }

    const std::vector<engine::RecordingAudio::Played>& played() {
        return static_cast<engine::RecordingAudio&>(game.platform().audio).played();
    }
    std::vector<std::string> Clips() {
        std::vector<std::string> clips;
        for (const auto& p : played()) clips.push_back(p.clip);
        return clips;
    }

    // Taps the case button, then open.
    void TapCaseAndOpen() {
        Tap("Canvas/CaseList/Starter");
        Tap("Canvas/PanelOpenCase/CaseOpner/Open");
    }
    void Tap(const std::string& path) { game.world->Press(*Get(path).GetComponent<Button>()); }

    // The item the pointer ray hits now, or none.
    Object* UnderPointer() {
        const auto hit = game.platform().physics.Raycast({0, -1}, {0, 1});
        return hit ? &hit->object() : nullptr;
    }

    // Every pool holds just `idItems`, so every strip item is that one.
    void OnlyItem(std::int32_t idItems) {
        for (auto* pool : {&draw().idItemsBlue, &draw().idItemsVioletBlue, &draw().idItemsPurple,
                           &draw().idItemsRed, &draw().idItemsAmber}) {
            *pool = {idItems};
        }
    }

    // Lets a draw that has just been paid for come to rest within a few frames, for the tests
    // of what follows the stop rather than of the travel.
    void Hurry() {
        game.Frames(1);
        strip().scrollSpeed = -2;
        strip().velocity = 20;
    }

    // Runs frames while the draw runs; the number of frames it took, or -1 past `limit`.
    int PlayUntilWin(int limit = 720) {
        for (int frame = 1; frame <= limit; ++frame) {
            game.Frames(1);
            if (!draw().open) return frame;
        }
        return -1;
    }

    TestGame game;
};

// Scripted draws for the openings of a test; once they run dry, a seeded generator takes over.
inline std::unique_ptr<engine::ScriptedRandom> Scripted(engine::ScriptedRandom*& keep) {
    auto random = std::make_unique<engine::ScriptedRandom>();
    random->SetFallback(std::make_unique<engine::SeededRandom>(7));
    keep = random.get();
    return random;
}

// The draws of a first opening whose pools hold one item each: the experience award, a roll
// and a pick for each strip position, then the strip's speed and deceleration when it starts.
inline void ScriptFirstOpening(engine::ScriptedRandom& random, float speed, float velocity) {
    random.PushInt(1);
    for (int i = 0; i < kStripItems; ++i) random.PushInt(0).PushInt(0);
    random.PushReal(speed).PushReal(velocity);
}

}  // namespace lootline::testing
