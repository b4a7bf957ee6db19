/*
 * Gives the shell panel tests one scene to share, with short ways to reach its components, the
 * balance and the recording services. The constructor sets the locale and language, Launch starts
 * the scene, and the lookups work only after that because they go through the world.
 */
#pragma once

#include <memory>
#include <string>

#include "../support/test_game.h"
#include "engine/headless/recording_ad_service.h"
#include "engine/headless/recording_url_opener.h"
#include "engine/services/fixed_clock.h"
#include "engine/services/icu_text_case.h"
#include "platform/preferences.h"
#include "platform/widgets.h"
#include "player_data/coins.h"

namespace lootline::testing {

// The shell panels fixture: a wallet of 100, an achievement row, the promo panel, the adverts
// and the rate prompt, on a device whose locale the test chooses.
class ShellPanels {
public:
    explicit ShellPanels(const std::string& locale = "en", const std::string& language = "EN") {
        // Installed before Launch, so the scene runs with this locale from the start.
        game.services.textCase = std::make_unique<engine::IcuTextCase>(locale);
        prefs().SetString("Language", language);
    }

    // The one accessor that also works before Launch, when it reads the store still held by the
    // services.
    PreferenceStore& prefs() { return game.world ? game.platform().prefs : *game.services.prefs; }

    void Launch() {
        game.Start(std::string(LOOTLINE_SOURCE_DIR) + "/tests/fixtures/shell/shell_panels.json");
        game.Awaken();
        game.Frames(1);
    }
    void Restart() {
        game.Restart();
        game.Frames(1);
    }

    template <class T>
    T& On(const std::string& path) {
        return *game.world->Find(path)->GetComponent<T>();
    }
    engine::Node& At(const std::string& path) { return *game.world->Find(path); }
    bool Shown(const std::string& path) {
        engine::Node* node = game.world->Find(path);
        // A missing object counts as not shown. An active object under an inactive parent does
        // too.
        return node && node->activeInHierarchy();
    }
    // Asks the wallet itself and not the balance text, so a stale label cannot hide a wrong
    // amount.
    std::int32_t Balance() { return On<Coins>("Camera").CoinsLoad(); }
    engine::RecordingAdService& ads() {
        // This cast and the two below rely on the test game supplying the recording and fixed
        // services.
        return static_cast<engine::RecordingAdService&>(*game.world->services().ads);
    }
    engine::RecordingUrlOpener& urls() {
        return static_cast<engine::RecordingUrlOpener&>(*game.world->services().urls);
    }
    engine::FixedClock& clock() { return static_cast<engine::FixedClock&>(*game.world->services().clock); }

    TestGame game;
};

}  // namespace lootline::testing
