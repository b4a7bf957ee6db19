/*
 * Plays the AudioSource found under "CategoriesSystems", then passes this component's object to
 * the Inventory found under "Camera".
 */
#include "player_data/drop.h"

#include "platform/audio.h"
#include "player_data/inventory.h"
#include "game_common/scene_lookup.h"

namespace lootline {

void Drop::Sell() {
    WellKnown<AudioSource>(platform(), "CategoriesSystems").Play();
    WellKnown<Inventory>(platform(), "Camera").WindowsSilling(&gameObject());
}

}  // namespace lootline
