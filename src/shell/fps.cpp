#include "shell/fps.h"

#include <string>

#include "game_common/language_rule.h"
#include "game_common/scene_lookup.h"
#include "platform/frame_time.h"
#include "platform/platform.h"

namespace lootline {

// The frame that ends a period is counted in it, and the time past the second is dropped.
void FPS::Update() {
    timer += platform().time.DeltaTime();
    ++fpsInt;
    if (timer < 1) return;
    Required(Fps, "Fps").text = std::to_string(fpsInt);
    timer = 0;
    fpsInt = 0;
}

void FPS::ActiveitedFps() {
    fpsTrueEndFalse = !fpsTrueEndFalse;
    gameObject().SetActive(fpsTrueEndFalse);
    Required(statusFPS, "statusFPS").text = SwitchWord(platform().prefs, fpsTrueEndFalse);
}

}  // namespace lootline
