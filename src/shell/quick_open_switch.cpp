/*
 * Flips the stored "OpenQuickly" preference between 1 and 0 and redraws the button's label from
 * it, both when the object is enabled and after each flip.
 */
#include "shell/quick_open_switch.h"

#include "game_common/language_rule.h"
#include "game_common/scene_lookup.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/widgets.h"

namespace lootline {

void QuickOpenSwitch::OnEnable() { ShowLabel(); }

void QuickOpenSwitch::Switch() {
    PreferenceStore& prefs = platform().prefs;
    // Any stored value but 1 counts as off, so a 2 flips to 1.
    prefs.SetInt("OpenQuickly", prefs.GetInt("OpenQuickly") == 1 ? 0 : 1);
    ShowLabel();
}

void QuickOpenSwitch::ShowLabel() {
    PreferenceStore& prefs = platform().prefs;
    const bool on = prefs.GetInt("OpenQuickly") == 1;
    ComponentOn<Text>(ChildAt(gameObject(), "Label")).text =
        on ? ByLanguage(prefs, "ОТКРЫВАТЬ БЫСТРО: ВКЛ", "OPEN QUICKLY: ON")
           : ByLanguage(prefs, "ОТКРЫВАТЬ БЫСТРО: ВЫКЛ", "OPEN QUICKLY: OFF");
}

}  // namespace lootline
