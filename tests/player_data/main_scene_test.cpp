/*
 * Runs the shipped scene under a chosen device language and checks the objects, catalogue and
 * texts the game relies on. Each test calls Launch first, since the world, the platform and the
 * texts are read from the started game.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

#include "game_common/language_rule.h"
#include "platform/preferences.h"
#include "platform/widgets.h"
#include "player_data/coins.h"
#include "player_data/inventory.h"
#include "player_data/items.h"
#include "player_data/language.h"
#include "player_data_fixture.h"
#include "shell/load_app.h"
#include "support/shipped_paths.h"

namespace lootline::testing {
namespace {

const std::string kMainScene = kShippedScene;

class MainScene : public ::testing::Test {
protected:
    void Launch(SystemLanguageKind device) {
        // The language service is replaced before the start, so that whatever the game reads from
        // it on a first run is the test's choice.
        game.services.language = std::make_unique<FixedSystemLanguage>(device);
        game.Start(kMainScene);
        game.Awaken();
        game.Frames(1);
    }
    // The path must lead to an object that carries a Text, because both lookups are dereferenced
    // directly.
    std::string TextAt(const char* path) { return game.world->Find(path)->GetComponent<Text>()->text; }

    TestGame game;
};

TEST_F(MainScene, CarriesTheWellKnownObjects) {
    Launch(SystemLanguageKind::Other);
    ASSERT_TRUE(game.world->Find("Camera"));
    EXPECT_TRUE(game.world->Find("Camera")->GetComponent<Coins>());
    EXPECT_TRUE(game.world->Find("Camera")->GetComponent<Inventory>());
    ASSERT_TRUE(game.world->Find("Loading"));
    EXPECT_TRUE(game.world->Find("Loading")->GetComponent<LoadApp>());
    ASSERT_TRUE(game.world->Find("Canvas/Title"));
    EXPECT_TRUE(game.world->Find("Canvas/Title")->GetComponent<Language>());
    EXPECT_EQ(game.log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(MainScene, CatalogueSpansEveryRarityAndPriceRange) {
    Launch(SystemLanguageKind::Other);
    const Items& catalogue = FindCatalogue(game.platform());
    // An assertion and not an expectation: the price check below dereferences iterators into this
    // list, which an empty list would not allow.
    ASSERT_GE(catalogue.item.size(), 60u);
    std::set<std::string> rarities;
    for (const ItemsParanetrs& entry : catalogue.item) {
        rarities.insert(RarityName(entry.color));
        EXPECT_TRUE(entry.items.name.starts_with("items/")) << entry.items.name;
        EXPECT_GE(entry.itemsPricent, 0);
    }
    // Equality works both ways: each of the five rarities occurs, and no entry has a colour
    // outside them, which would add a number such as "0" to the set.
    EXPECT_EQ(rarities, (std::set<std::string>{"Blue", "VioletBlue", "Purple", "Red", "Amber"}));
    const auto [cheapest, dearest] = std::minmax_element(
        catalogue.item.begin(), catalogue.item.end(),
        [](const ItemsParanetrs& a, const ItemsParanetrs& b) { return a.itemsPricent < b.itemsPricent; });
    EXPECT_LT(cheapest->itemsPricent, 10);
    EXPECT_GE(dearest->itemsPricent, 10000);
}

TEST_F(MainScene, FirstRunOnAnEnglishDevice) {
    Launch(SystemLanguageKind::Other);
    EXPECT_EQ(TextAt("Canvas/Balance"), "BALANCE: 4000 p");
    EXPECT_EQ(TextAt("Canvas/Title"), "CASE OPENING");
}

// The stored preference and both texts must agree on Russian, so a component that chose its
// language by another rule would show up here.
TEST_F(MainScene, FirstRunOnAUkrainianDeviceIsRussianThroughout) {
    Launch(SystemLanguageKind::Ukrainian);
    EXPECT_EQ(game.platform().prefs.GetString("Language"), "RU");
    EXPECT_EQ(TextAt("Canvas/Balance"), "БАЛАНС: 4000 p");
    EXPECT_EQ(TextAt("Canvas/Title"), "ОТКРЫТИЕ КЕЙСОВ");
}

}  // namespace
}  // namespace lootline::testing
