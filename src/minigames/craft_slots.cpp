/*
 * Redraws each slot frame from the crafting page every frame, keeping no state of its own, so a
 * filled, swapped or emptied slot shows at the next update.
 */
#include "minigames/craft_slots.h"

#include <algorithm>

#include "game_common/scene_lookup.h"
#include "game_common/well_known.h"
#include "minigames/systems_craft.h"
#include "player_data/drop.h"
#include "player_data/items.h"

namespace lootline {
namespace {

constexpr Color kShown{1, 1, 1, 1};
constexpr Color kEmpty{1, 1, 1, 0};

}  // namespace

void CraftSlots::Update() {
    const SystemsCraft& crafting = OnCraftPage<SystemsCraft>(platform());
    const Items& catalogue = FindCatalogue(platform());
    // The shorter of the two lengths bounds the loop: surplus frames are left untouched, and slots
    // without a frame are not drawn.
    for (std::size_t i = 0; i < std::min(slots.size(), SystemsCraft::kSlots); ++i) {
        Image& image = Required(slots[i], "slots");
        if (const Object* button = crafting.dropCraft[i].get()) {
            image.sprite = catalogue.At(ComponentOn<Drop>(*button).idItems).items;
            image.color = kShown;
        } else {
            image.sprite = {};
            image.color = kEmpty;
        }
    }
}

}  // namespace lootline
