/*
 * Has the roulette page load the inventory when the list shows, and clears this object's
 * Viewport/Content when it hides. Awake must find the page first: without it, showing the list or
 * tapping an item throws a SceneError.
 */
#include "minigames/choice_drop.h"

#include "game_common/scene_lookup.h"
#include "game_common/well_known.h"
#include "platform/platform.h"
#include "player_data/inventory_list.h"

namespace lootline {

void ChoiceDrop::Awake() { rouletteScript = RefOf(OnRoulettePage<Roulette>(platform())); }

void ChoiceDrop::OnEnable() { Required(rouletteScript, "ChoiceDrop.rouletteScript").LoadInventory(); }

void ChoiceDrop::OnDisable() {
    ClearInventoryList(platform().scene, ChildAt(gameObject(), "Viewport/Content"));
}

void ChoiceDrop::Drop(Object* drop) {
    MarkChoice(Required(rouletteScript, "ChoiceDrop.rouletteScript").choiceDrop,
               Required(drop, "the tapped item"));
}

}  // namespace lootline
