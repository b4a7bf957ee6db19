#include "player_data/helper_items.h"

#include "game_common/scene_lookup.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace lootline {

void HelperItems::IncreaseArray() {
    if (size <= 0) {
        platform().log.Error("size < 0");
    } else {
        Required(itemsScript, "itemsScript").BuildObject(size);
    }
    // Back to one, so that a second press without a new size adds a single entry.
    size = 1;
}

}  // namespace lootline
