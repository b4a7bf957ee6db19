#include "minigames/arrow.h"

#include "game_common/scene_lookup.h"
#include "platform/audio.h"
#include "platform/platform.h"

namespace lootline {

// The sector that lies under the pointer when its page shows is touched without a sound.
void Arrow::OnTriggerEnter2D(Collider2D& col) {
    color = col.gameObject().ref();
    if (i == 0) {
        i = 1;
        return;
    }
    ComponentOn<AudioSource>(gameObject()).Play();
    ++i;
}

void Arrow::OnDisable() {
    i = 0;
    color = {};
}

// The pointer's own collider is on the layer that queries pass over, so the query finds the
// sector beneath the tip, the pointer's pivot.
Object* Arrow::SectorUnderTip() {
    Collider2D* under = platform().physics.OverlapPoint(gameObject().worldPosition());
    return under ? &under->gameObject() : nullptr;
}

}  // namespace lootline
