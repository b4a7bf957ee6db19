/*
 * Turns taps on an item button into calls on the page that lists it. Contracts, Craft and Rate ask
 * RefusedAsLocked before handing the item over, while Sell and taking an item back out skip that
 * question.
 */
#include "shell/drop_button.h"

#include "game_common/scene_lookup.h"
#include "game_common/selection_marker.h"
#include "game_common/well_known.h"
#include "minigames/choice_drop.h"
#include "minigames/contracts.h"
#include "minigames/systems_craft.h"
#include "platform/audio.h"
#include "player_data/inventory.h"
#include "player_data/item_locks.h"

namespace lootline {

void DropButton::Sell() {
    OnCategoriesSystems<AudioSource>(platform()).Play();
    OnCamera<Inventory>(platform()).WindowsSilling(&gameObject());
}

bool DropButton::RefusedAsLocked() {
    if (!ItemLocks::Of(platform()).IsLocked(idSaveItems)) return false;
    ItemLocks::SayLocked(platform());
    return true;
}

void DropButton::Contracts() {
    // The lock is asked about only when marking, so an item locked after it was marked can still
    // be taken out. The mark is set before ContractAmount is called.
    const bool marked = !IsSelected(gameObject());
    if (marked && RefusedAsLocked()) return;
    SetSelected(gameObject(), marked);
    // Qualified: inside DropButton, the bare name is this operation.
    OnContractPage<lootline::Contracts>(platform()).ContractAmount(&gameObject(), marked);
    OnCategoriesSystems<AudioSource>(platform()).Play();
}

void DropButton::Craft() {
    SystemsCraft& crafting = OnCraftPage<SystemsCraft>(platform());
    // The mark picks the direction but is not changed here. Unlike in Contracts and Rate, a
    // refused tap still plays the click.
    if (IsSelected(gameObject())) {
        crafting.DeleteObj(&gameObject());
    } else if (!RefusedAsLocked()) {
        crafting.AddObj(&gameObject());
    }
    OnCategoriesSystems<AudioSource>(platform()).Play();
}

void DropButton::Rate(Object* drop) {
    if (RefusedAsLocked()) return;
    OnCategoriesSystems<AudioSource>(platform()).Play();
    OnRouletteItemChoice<ChoiceDrop>(platform()).Drop(drop);
}

}  // namespace lootline
