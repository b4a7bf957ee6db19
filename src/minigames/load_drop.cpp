#include "minigames/load_drop.h"

#include "game_common/scene_lookup.h"
#include "player_data/inventory.h"
#include "player_data/inventory_list.h"

namespace lootline {

void LoadDrop::OnEnable() { LoadInventory(); }

void LoadDrop::LoadInventory() {
    FollowInventoryFile(platform(), Required(bttnCrafting, "bttnCrafting"), gameObject(), shown_,
                        Inventory::PadlockOf(platform()));
}

}  // namespace lootline
