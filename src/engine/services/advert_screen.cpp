#include "engine/services/advert_screen.h"

#include <cmath>
#include <string>

#include "platform/frame_time.h"
#include "platform/platform.h"

namespace lootline::engine {

void AdvertScreen::Start() { ShowCountdown(); }

void AdvertScreen::Update() {
    if (!rewarded || ended_) return;
    remaining -= platform().time.DeltaTime();
    if (remaining <= 0) return End(ShowResult::Finished);
    ShowCountdown();
}

// Closing a rewarded advert before its end is a skip.
void AdvertScreen::Close() { End(rewarded ? ShowResult::Skipped : ShowResult::Finished); }

void AdvertScreen::Skip() { End(ShowResult::Skipped); }

void AdvertScreen::ShowCountdown() {
    Text* label = countdown.get();
    if (!label || !rewarded) return;
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(remaining)));
    label->text = russian ? "Награда через " + seconds + " с" : "Reward in " + seconds + " s";
}

// NOTE: the screen leaves before the game hears the result, so that a game which asks for the
// next advert in its answer finds the screen free.
void AdvertScreen::End(ShowResult result) {
    if (ended_) return;
    ended_ = true;
    gameObject().SetActive(false);
    platform().scene.Destroy(gameObject());
    auto report = std::move(done);
    done = nullptr;
    if (report) report(result);
}

}  // namespace lootline::engine
