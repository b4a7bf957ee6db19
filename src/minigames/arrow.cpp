#include "minigames/arrow.h"

#include <algorithm>

#include "game_common/scene_lookup.h"
#include "platform/audio.h"
#include "platform/platform.h"

namespace lootline {

// The sector that lies under the pointer when its page shows is touched without a sound.
void Arrow::Touch(Collider2D& col, bool heard) {
    const auto caughtUp = std::find(caughtUp_.begin(), caughtUp_.end(), col.gameObject().ref());
    if (caughtUp != caughtUp_.end()) {
        caughtUp_.erase(caughtUp);
        return;
    }
    // Anything else is a contact of a turn after the skip: what is left of it is stale.
    caughtUp_.clear();
    color = col.gameObject().ref();
    if (i == 0) {
        i = 1;
        return;
    }
    if (heard) ComponentOn<AudioSource>(gameObject()).Play();
    ++i;
}

void Arrow::Skipped(const std::vector<Collider2D*>& touching) {
    caughtUp_.clear();
    for (Collider2D* each : touching) caughtUp_.push_back(each->gameObject().ref());
}

void Arrow::OnDisable() {
    i = 0;
    color = {};
    caughtUp_.clear();
}

// The pointer's own collider is on the layer that queries pass over, so the query finds the
// sector beneath the tip, the pointer's pivot.
Object* Arrow::SectorUnderTip() {
    Collider2D* under = platform().physics.OverlapPoint(gameObject().worldPosition());
    return under ? &under->gameObject() : nullptr;
}

}  // namespace lootline
