#pragma once

#include <string_view>

#include "platform/scene.h"
#include "shell/settings_games.h"

namespace lootline {

// The settings' sound switch beside the two volumes: off silences every sound and the music,
// and on brings back the volumes the sliders keep. Its button's child "Status" says which.
class SoundSwitch : public Component {
public:
    static constexpr std::string_view kTypeName = "SoundSwitch";
    template <class D>
    static void Describe(D& d) {
        d.Field("settings", &SoundSwitch::settings).Operation("Switch", &SoundSwitch::Switch);
    }

    ComponentRef<SettingsGames> settings;

    void OnEnable() override;
    void Switch();

private:
    void ShowStatus();
};

}  // namespace lootline
