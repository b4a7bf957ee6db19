#include "player_data/inventory_order.h"

#include <gtest/gtest.h>
#include <string>
#include <unordered_map>
#include <vector>

#include "player_data/items.h"

namespace lootline::testing {
namespace {

using Rarity = ItemsParanetrs::ComponentType;

// Four items: their names, prices and rarities disagree on every order.
void FillCatalogue(Items& items) {
    items.item = {
        {Sprite{"items/copper_coin"}, 6, Rarity::Blue, "", ""},        // 0
        {Sprite{"items/amethyst_orb"}, 500, Rarity::Purple, "", ""},   // 1
        {Sprite{"items/jade_charm"}, 90, Rarity::VioletBlue, "", ""},  // 2
        {Sprite{"items/bone_whistle"}, 900, Rarity::Blue, "", ""},     // 3
    };
}

std::vector<std::int32_t> SaveIds(const ShownItems& shown) {
    std::vector<std::int32_t> ids;
    for (const LedgerItem& item : shown.items) ids.push_back(item.idSaveItems);
    return ids;
}

TEST(InventoryOrder, EachSortAndFilterShowsItsItemsAndTheirWorth) {
    Items catalogue;
    FillCatalogue(catalogue);
    // Save ids 2 to 7 in file order; item 9 is not in the catalogue.
    const std::vector<LedgerItem> owned = {{2, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 9}, {7, 0}};
    const std::unordered_map<std::int32_t, std::string> origins = {{3, "Mystic"}, {5, "Mystic"}, {7, "Old"}};
    const struct {
        InventoryView view;
        std::vector<std::int32_t> shown;
        std::int64_t worth;
    } cases[] = {
        {{InventorySort::Newest, 0, "", false}, {2, 3, 4, 5, 7}, 1502},
        {{InventorySort::Price, 0, "", false}, {5, 3, 4, 2, 7}, 1502},
        // The rarest first; alike in rarity, the dearer.
        {{InventorySort::Rarity, 0, "", false}, {3, 4, 5, 2, 7}, 1502},
        // By the picture's name, the folder left out, for items with no name of their own;
        // alike, in file order.
        {{InventorySort::Name, 0, "", false}, {3, 5, 2, 7, 4}, 1502},
        {{InventorySort::Newest, 1, "", false}, {2, 5, 7}, 912},
        {{InventorySort::Price, 1, "", false}, {5, 2, 7}, 912},
        {{InventorySort::Newest, 0, "Mystic", false}, {3, 5}, 1400},
        {{InventorySort::Newest, 1, "Mystic", false}, {5}, 900},
        {{InventorySort::Newest, 0, "Nowhere", false}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.view.sort) * 100 + c.view.rarity);
        const ShownItems shown = Arrange(owned, catalogue, c.view, origins);
        EXPECT_EQ(SaveIds(shown), c.shown) << c.view.fromCase;
        EXPECT_EQ(shown.value, c.worth);
        EXPECT_EQ(shown.notInCatalogue, (std::vector<LedgerItem>{{6, 9}}));
    }
}

// A won item's case is named by its win, and its save id by the row that keeps it; an item
// sold at once, or one that came by a contract, has none.
TEST(InventoryOrder, TheCaseOfAKeptItemComesFromTheLedger) {
    const std::vector<LedgerRow> rows = {
        {0, "item won", 0, 0, {}, {{0, 4}}, "Mystic"},
        {0, "kept", 0, 0, {}, {{12, 4}}},
        {0, "item won", 0, 0, {}, {{0, 5}}, "Old"},
        {0, "sold", 0, 0, {{0, 5}}, {}},
        {0, "contract", 0, 0, {{12, 4}}, {{13, 5}}},
        {0, "item won", 0, 0, {}, {{0, 5}}, "Old"},
        {0, "kept", 0, 0, {}, {{14, 5}}},
    };
    const std::unordered_map<std::int32_t, std::string> origins = OriginsOf(rows);
    EXPECT_EQ(origins, (std::unordered_map<std::int32_t, std::string>{{12, "Mystic"}, {14, "Old"}}));
}

}  // namespace
}  // namespace lootline::testing
