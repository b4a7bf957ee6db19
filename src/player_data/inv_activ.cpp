/*
 * Enabling this component has the camera's Inventory bring its item list up to date.
 */
#include "player_data/inv_activ.h"

#include "game_common/well_known.h"
#include "player_data/inventory.h"

namespace lootline {

void InvActiv::OnEnable() { OnCamera<Inventory>(platform()).LoadInventory(); }

}  // namespace lootline
