/*
 * On each enable, turns the counter's own flag into a word on the Text beside this component.
 */
#include "shell/fps_status.h"

#include "game_common/language_rule.h"
#include "game_common/scene_lookup.h"
#include "platform/platform.h"
#include "platform/widgets.h"

namespace lootline {

void FpsStatus::OnEnable() {
    ComponentOn<Text>(gameObject()).text = SwitchWord(platform().prefs, Required(fps, "fps").fpsTrueEndFalse);
}

}  // namespace lootline
