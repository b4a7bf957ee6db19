#include "minigames/load_drop.h"

#include "game_common/scene_lookup.h"
#include "game_common/well_known.h"
#include "player_data/inventory.h"
#include "player_data/inventory_list.h"

namespace lootline {

void LoadDrop::OnEnable() { LoadInventory(); }

void LoadDrop::LoadInventory() {
    BuildInventoryList(platform(), OnCamera<Inventory>(platform()), Required(bttnCrafting, "bttnCrafting"),
                       gameObject());
}

}  // namespace lootline
