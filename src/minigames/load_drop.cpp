#include "minigames/load_drop.h"

#include <string>

#include "game_common/scene_lookup.h"
#include "player_data/drop.h"
#include "player_data/inventory.h"
#include "player_data/inventory_list.h"

namespace lootline {

void LoadDrop::OnEnable() { LoadInventory(); }

void LoadDrop::LoadInventory() {
    const Object& templ = Required(bttnCrafting, "bttnCrafting");
    Object& list = gameObject();
    const std::size_t first = list.childCount();
    BuildInventoryList(platform(), WellKnown<Inventory>(platform(), "Camera"), templ, list);
    // Each button is named after the item it stands for, so that a script can tap any of them.
    for (std::size_t i = first; i < list.childCount(); ++i) {
        list.child(i).SetName(templ.name() + std::to_string(ComponentOn<Drop>(list.child(i)).idSaveItems));
    }
}

}  // namespace lootline
