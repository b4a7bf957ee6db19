/*
 * Checks how a rarity gets its name, how a catalogue is read from a scene file and looked up by
 * index, and how a helper component lengthens the list. The catalogue tests load their scene
 * through the game, while the lengthening tests build a ten-entry list in code and link the helper
 * to it before the game awakens.
 */
#include "player_data/items.h"

#include <gtest/gtest.h>
#include <stdexcept>

#include "engine/services/log_level.h"
#include "player_data/helper_items.h"
#include "player_data_fixture.h"

namespace lootline::testing {
namespace {

using ComponentType = ItemsParanetrs::ComponentType;

// Values 1 to 5 give a name; a value outside them falls back to its decimal text, so 6 gives "6"
// and -3 gives "-3".
TEST(RarityName, IsTheEnumeratorNameOrTheNumber) {
    const struct {
        std::int32_t value;
        const char* name;
    } cases[] = {{1, "Blue"},  {2, "VioletBlue"}, {3, "Purple"}, {4, "Red"},
                 {5, "Amber"}, {0, "0"},          {6, "6"},      {-3, "-3"}};
    for (const auto& c : cases) EXPECT_EQ(RarityName(static_cast<ComponentType>(c.value)), c.name) << c.value;
}

TEST(Catalogue, SceneFilesNameRaritiesOrGiveTheirNumber) {
    const SceneFile scene(R"({"objects": [{"name": "ItemsList", "components": [{"type": "Items", "item": [
        {"items": "items/a", "itemsPricent": 250, "color": "Amber"},
        {"items": "items/b", "itemsPricent": 3, "color": "Blue"},
        {"items": "items/c", "color": 0}]}]}]})");
    TestGame game;
    game.Start(scene.path());
    game.Awaken();

    const Items& catalogue = FindCatalogue(game.platform());
    EXPECT_EQ(catalogue.At(0).color, ComponentType::Amber);
    EXPECT_EQ(catalogue.At(0).itemsPricent, 250);
    EXPECT_EQ(catalogue.At(1).items.name, "items/b");
    EXPECT_EQ(catalogue.At(1).color, ComponentType::Blue);
    // The third entry gives its colour as the number 0, which is kept as it is and not turned into
    // a named rarity.
    EXPECT_EQ(RarityName(catalogue.At(2).color), "0");
    EXPECT_THROW(catalogue.At(3), std::out_of_range);
    EXPECT_THROW(catalogue.At(-1), std::out_of_range);
}

TEST(Catalogue, MissingListIsAFault) {
    TestGame game;
    game.Start();
    EXPECT_THROW(FindCatalogue(game.platform()), std::runtime_error);
}

class Lengthening : public ::testing::Test {
protected:
    void SetUp() override {
        game.Start();
        auto& list = game.Add("ItemsList");
        items = &game.world->AddComponent<Items>(list);
        // Name and price both carry the index, so an entry that moved or was overwritten can be
        // told from its neighbours.
        for (std::int32_t i = 0; i < 10; ++i)
            items->item.push_back({Sprite{"items/" + std::to_string(i)}, i, ComponentType::Red, {}, {}});
        helper = &game.world->AddComponent<HelperItems>(list);
        helper->itemsScript = RefOf(*items);
        game.Awaken();
    }

    void ExpectFirstTenKept() {
        for (std::int32_t i = 0; i < 10; ++i)
            EXPECT_EQ(items->At(i).items.name, "items/" + std::to_string(i));
    }

    TestGame game;
    Items* items = nullptr;
    HelperItems* helper = nullptr;
};

TEST_F(Lengthening, AddsEmptyEntriesAtTheEndThenOneAtATime) {
    EXPECT_EQ(helper->size, 1);
    helper->size = 3;
    helper->IncreaseArray();
    ASSERT_EQ(items->item.size(), 13u);
    ExpectFirstTenKept();
    EXPECT_FALSE(items->At(12).items);
    EXPECT_EQ(items->At(12).itemsPricent, 0);
    // The size falls back to 1 after use, so the second call, made without setting it, takes the
    // list from 13 to 14.
    EXPECT_EQ(helper->size, 1);

    helper->IncreaseArray();
    EXPECT_EQ(items->item.size(), 14u);
    EXPECT_EQ(game.log().Count(engine::LogLevel::Error), 0u);
}

// Zero is refused like a negative size and logs the same text; the refused call also puts the size
// back to 1.
TEST_F(Lengthening, NoPositiveSizeAddsNothingAndLogs) {
    for (const std::int32_t size : {0, -2}) {
        game.log().Clear();
        helper->size = size;
        helper->IncreaseArray();
        EXPECT_EQ(items->item.size(), 10u) << size;
        EXPECT_TRUE(game.log().Contains(engine::LogLevel::Error, "size < 0")) << size;
        EXPECT_EQ(helper->size, 1);
    }
    ExpectFirstTenKept();
}

}  // namespace
}  // namespace lootline::testing
