#include "shell/drop_button.h"

#include <string>

#include "game_common/scene_lookup.h"
#include "game_common/selection_marker.h"
#include "minigames/choice_drop.h"
#include "minigames/contracts.h"
#include "minigames/roulette.h"
#include "minigames/systems_craft.h"
#include "platform/audio.h"
#include "player_data/inventory.h"

namespace lootline {

void DropButton::Sell() {
    WellKnown<AudioSource>(platform(), "CategoriesSystems").Play();
    WellKnown<Inventory>(platform(), "Camera").WindowsSilling(&gameObject());
}

void DropButton::Contracts() {
    const bool marked = !IsSelected(gameObject());
    SetSelected(gameObject(), marked);
    // Qualified: inside DropButton, the bare name is this operation.
    WellKnown<lootline::Contracts>(platform(), "Canvas/Center/MiniGamesContracts")
        .ContractAmount(&gameObject(), marked);
    WellKnown<AudioSource>(platform(), "CategoriesSystems").Play();
}

void DropButton::Craft() {
    SystemsCraft& crafting = WellKnown<SystemsCraft>(platform(), "Canvas/Center/MiniGamesCraft");
    if (IsSelected(gameObject())) {
        crafting.DeleteObj(&gameObject());
    } else {
        crafting.AddObj(&gameObject());
    }
    WellKnown<AudioSource>(platform(), "CategoriesSystems").Play();
}

void DropButton::Rate(Object* drop) {
    WellKnown<AudioSource>(platform(), "CategoriesSystems").Play();
    WellKnown<ChoiceDrop>(platform(), std::string(kRoulettePage) + "/Choice/ChoiceDrop").Drop(drop);
}

}  // namespace lootline
