#include "player_data/drop.h"

#include "platform/audio.h"
#include "player_data/inventory.h"
#include "game_common/scene_lookup.h"
#include "minigames/choice_drop.h"

namespace lootline {

void Drop::Sell() {
    WellKnown<AudioSource>(platform(), "CategoriesSystems").Play();
    WellKnown<Inventory>(platform(), "Camera").WindowsSilling(&gameObject());
}

void Drop::Rate(Object* drop) {
    WellKnown<AudioSource>(platform(), "CategoriesSystems").Play();
    WellKnown<ChoiceDrop>(platform(), std::string(kRoulettePage) + "/Choice/ChoiceDrop").Drop(drop);
}

}  // namespace lootline
