#include "shell/fps_status.h"

#include "game_common/scene_lookup.h"
#include "platform/platform.h"
#include "platform/widgets.h"

namespace lootline {

void FpsStatus::OnEnable() {
    ComponentOn<Text>(gameObject()).text =
        FPS::StatusWord(platform().prefs, Required(fps, "fps").fpsTrueEndFalse);
}

}  // namespace lootline
