/*
 * Flips the stored "SoundOff" flag, has the settings applied, then rewrites the status word from
 * the preferences, as OnEnable also does.
 */
#include "shell/sound_switch.h"

#include "game_common/language_rule.h"
#include "game_common/scene_lookup.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/widgets.h"

namespace lootline {

void SoundSwitch::OnEnable() { ShowStatus(); }

void SoundSwitch::Switch() {
    PreferenceStore& prefs = platform().prefs;
    // The key is the inverse of SoundOn, so storing the current state flips it: sound on writes 1.
    prefs.SetInt("SoundOff", SettingsGames::SoundOn(prefs) ? 1 : 0);
    Required(settings, "settings").ApplySettings();
    ShowStatus();
}

void SoundSwitch::ShowStatus() {
    ComponentOn<Text>(ChildAt(gameObject(), "Status")).text =
        SwitchWord(platform().prefs, SettingsGames::SoundOn(platform().prefs));
}

}  // namespace lootline
