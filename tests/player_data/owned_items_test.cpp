/*
 * Checks that spent save ids are matched to inventory entries one for one, using a file in which
 * two entries share id 3.
 */
#include "player_data/owned_items.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "minigames/minigame_page.h"
#include "player_data/inventory_store.h"

namespace lootline::testing {
namespace {

const std::string kScene = std::string(LOOTLINE_SOURCE_DIR) + "/tests/fixtures/minigames/contracts.json";

TEST(OwnedItems, EachSpentIdNeedsAnEntryOfItsOwnAndTheSpentLeaveInOneWrite) {
    MinigamePage page(kScene, "Canvas/Center/MiniGamesContracts");
    page.Launch({{2, 0}, {3, 1}, {3, 2}, {5, 3}});
    InventoryStore& inventory = InventoryStore::Of(page.game.platform());
    using Ids = std::vector<std::int32_t>;
    EXPECT_EQ(NotOwned(inventory, Ids{2, 3, 5}), Ids{});
    EXPECT_EQ(NotOwned(inventory, Ids{3, 3}), Ids{});
    // The single entry 2 covers only the first 2, and 4 has no entry, so the second 2 and the 4
    // are returned.
    EXPECT_EQ(NotOwned(inventory, Ids{2, 2, 4, 5}), (Ids{2, 4}));

    DeleteEntries(inventory, Ids{3, 5});
    // Of the two entries with id 3 the first goes, leaving item 2.
    EXPECT_EQ(page.File(), (Entries{{2, 0}, {3, 2}}));
}

}  // namespace
}  // namespace lootline::testing
