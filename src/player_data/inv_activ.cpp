/*
 * Calls LoadInventory on the "Camera" object's Inventory whenever the component is enabled.
 */
#include "player_data/inv_activ.h"

#include "game_common/scene_lookup.h"
#include "player_data/inventory.h"

namespace lootline {

void InvActiv::OnEnable() { WellKnown<Inventory>(platform(), "Camera").LoadInventory(); }

}  // namespace lootline
