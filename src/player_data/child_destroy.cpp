/*
 * Clears the list under "Content" when the panel is disabled, then deactivates every direct child
 * named "ToSellDrop", not just the first.
 */
#include "player_data/child_destroy.h"

#include "game_common/scene_lookup.h"
#include "player_data/inventory_list.h"

namespace lootline {

void ChildDestroy::OnDisable() {
    Object& panel = gameObject();
    ClearInventoryList(platform().scene, ChildAt(panel, "Content"));
    for (std::size_t i = 0; i < panel.childCount(); ++i) {
        if (panel.child(i).name() == "ToSellDrop") panel.child(i).SetActive(false);
    }
}

}  // namespace lootline
