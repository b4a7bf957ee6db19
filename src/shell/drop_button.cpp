#include "shell/drop_button.h"

#include "game_common/scene_lookup.h"
#include "game_common/selection_marker.h"
#include "game_common/well_known.h"
#include "minigames/choice_drop.h"
#include "minigames/contracts.h"
#include "minigames/systems_craft.h"
#include "platform/audio.h"
#include "player_data/inventory.h"

namespace lootline {

void DropButton::Sell() {
    OnCategoriesSystems<AudioSource>(platform()).Play();
    OnCamera<Inventory>(platform()).WindowsSilling(&gameObject());
}

void DropButton::Contracts() {
    const bool marked = !IsSelected(gameObject());
    SetSelected(gameObject(), marked);
    // Qualified: inside DropButton, the bare name is this operation.
    OnContractPage<lootline::Contracts>(platform()).ContractAmount(&gameObject(), marked);
    OnCategoriesSystems<AudioSource>(platform()).Play();
}

void DropButton::Craft() {
    SystemsCraft& crafting = OnCraftPage<SystemsCraft>(platform());
    if (IsSelected(gameObject())) {
        crafting.DeleteObj(&gameObject());
    } else {
        crafting.AddObj(&gameObject());
    }
    OnCategoriesSystems<AudioSource>(platform()).Play();
}

void DropButton::Rate(Object* drop) {
    OnCategoriesSystems<AudioSource>(platform()).Play();
    OnRouletteItemChoice<ChoiceDrop>(platform()).Drop(drop);
}

}  // namespace lootline
