/*
 * Enabling and the LoadInventory operation share one path: list_ is brought up to date with this
 * object as its container.
 */
#include "minigames/load_drop.h"

#include "game_common/scene_lookup.h"
#include "player_data/inventory.h"

namespace lootline {

void LoadDrop::OnEnable() { LoadInventory(); }

void LoadDrop::LoadInventory() {
    list_.Follow(platform(), Required(bttnCrafting, "bttnCrafting"), gameObject(),
                 Inventory::PadlockOf(platform()));
}

}  // namespace lootline
