/*
 * Writes small JSON scenes to a game's data folder, loads them, and checks both the world that
 * results and the messages of loads that must fail. Most tests go through one helper that turns a
 * load into a string, so success and failure are compared the same way. Successful variants are
 * read back through their components, and one is also played by a script. The failing ones cover
 * bad overrides, a scene based on itself, and an assets path used when no assets folder was given.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "case_opening/case_bttn.h"
#include "engine/headless/headless_host.h"
#include "engine/runner/script_runner.h"
#include "player_data/coins.h"
#include "player_data/items.h"
#include "shell/profil_end_gps.h"
#include "support/shipped_paths.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

const std::string kAssets = kShippedAssets;

// A game whose scene is `json`, written as scene.json in its data folder, loaded with the
// checkout's assets folder; returns the loader's message, or "loaded".
std::string LoadVariant(TestGame& game, const std::string& json) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the loader opens it.
    std::ofstream(game.dir / "scene.json") << json;
    game.Start();
    try {
        // Only a SceneFileError becomes a returned message; another exception type escapes and
        // fails the calling test.
        engine::LoadScene(*game.world, (game.dir / "scene.json").string(), kAssets);
    } catch (const engine::SceneFileError& e) {
        return e.what();
    }
    return "loaded";
}

// Keys under "override" are object paths, and the keys inside them are Component.field, with [n]
// for an array element. The script test relies on these numbers: 5000 coins less a price of 1
// leaves 4999.
constexpr const char* kRichStart = R"({
  // The shipped game with a rich player, a cheap first case, a dear first item and short levels.
  "base": "assets:scenes/main.json",
  "override": {
    "Camera": {"Coins.startCoins": 5000, "ProfilEndGps.lvlXp": [10, 20, 30]},
    "Canvas/Center/Cases/List/Case1": {"CaseBttn.pricentCase": 1},
    "ItemsList": {"Items.item[0].itemsPricent": 999, "Items.item[1].color": "Amber"}
  }
})";

TEST(SceneVariants, ABaseSceneWithFieldsOverriddenByPath) {
    TestGame game;
    // An ASSERT, because the lines below dereference what Find returns and a failed load may leave
    // nothing to find.
    ASSERT_EQ(LoadVariant(game, kRichStart), "loaded");
    engine::World& world = *game.world;
    EXPECT_EQ(world.Find("Camera")->GetComponent<Coins>()->startCoins, 5000);
    EXPECT_EQ(world.Find("Camera")->GetComponent<ProfilEndGps>()->lvlXp,
              (std::vector<std::int32_t>{10, 20, 30}));
    EXPECT_EQ(world.Find("Canvas/Center/Cases/List/Case1")->GetComponent<CaseBttn>()->pricentCase, 1);
    // Everything not overridden is the base's.
    TestGame shipped;
    // The bare base serves as the reference, so the comparisons hold even when the shipped prices
    // and names change.
    ASSERT_EQ(LoadVariant(shipped, R"({"base": "assets:scenes/main.json"})"), "loaded");
    const auto price = [](engine::World& w) {
        return w.Find("Canvas/Center/Cases/List/Case2")->GetComponent<CaseBttn>()->pricentCase;
    };
    EXPECT_EQ(price(world), price(*shipped.world));
    const Items& items = *world.Find("ItemsList")->GetComponent<Items>();
    const Items& base = *shipped.world->Find("ItemsList")->GetComponent<Items>();
    // Each item has one field overridden and another compared with the base, which shows that an
    // override inside an array element leaves the element's other fields alone.
    EXPECT_EQ(items.At(0).itemsPricent, 999);
    EXPECT_EQ(items.At(0).items.name, base.At(0).items.name);
    EXPECT_EQ(items.At(1).color, ItemsParanetrs::ComponentType::Amber);
    EXPECT_EQ(items.At(1).itemsPricent, base.At(1).itemsPricent);
}

TEST(SceneVariants, APlayerOfTheVariantStartsRichAndPaysTheNewPrice) {
    TestGame game;
    ASSERT_EQ(LoadVariant(game, kRichStart), "loaded");
    // The overrides are already in place when the components awaken, so play begins from the
    // variant's values.
    game.Awaken();
    engine::HeadlessHost host;
    const engine::ScriptOutcome outcome = engine::RunScript(*game.world, host,
                                                            engine::ParseScript(R"(
frames 2
expect text Canvas/Balance BALANCE: 5000 p
tap Canvas/Center/Cases/List/Case1
frames 2
tap Canvas/Center/PanelOpenCase/CaseOpner/Open
frames 2
expect text Canvas/Balance BALANCE: 4999 p
)",
                                                                                "variant.txt"));
    EXPECT_TRUE(outcome.passed()) << outcome.message;
}

TEST(SceneVariants, IncludesByAPathFromTheAssetsFolder) {
    TestGame game;
    ASSERT_EQ(LoadVariant(game, R"({"include": ["assets:scenes/catalogue.json"]})"), "loaded");
    EXPECT_EQ(game.world->Find("ItemsList")->GetComponent<Items>()->At(0).items.name, "items/rusty_key");
}

TEST(SceneVariants, ABadOverrideNamesTheVariantFileTheObjectAndTheField) {
    struct Case {
        std::string override;
        // Matched as a fragment, so it may stop before a detail that varies, such as the array's
        // size after "an array of".
        std::string message;
    };
    const Case cases[] = {
        {R"("Nowhere": {"Coins.startCoins": 1})", "scene.json: override: Nowhere: no object at 'Nowhere'"},
        {R"("Camera": {"Text.text": "x"})", "scene.json: override: Camera: 'Camera' carries no Text"},
        {R"("Camera": {"Coins.startCoin": 1})",
         "scene.json: override: Camera: Coins has no field 'startCoin'"},
        {R"("Camera": {"Coins.startCoins": "rich"})",
         "scene.json: override: Camera: Coins.startCoins: expected an integer, found a string"},
        {R"("ItemsList": {"Items.item[500].itemsPricent": 1})",
         "scene.json: override: ItemsList: Items.item[500].itemsPricent: no element 500 in an array of"},
        {R"("ItemsList": {"Items.item[x]": 1})",
         "scene.json: override: ItemsList: Items.item[x]: an index is a number in brackets"},
        {R"("ItemsList": {"Items.item[0].price": 1})",
         "scene.json: override: ItemsList: Items.item: [0]: ItemsParanetrs has no field 'price'"},
        {R"("Camera": 5)",
         "scene.json: override: Camera: expected an object of field paths, found an integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.override);
        // A new game for each case keeps a failed load from affecting the next.
        TestGame game;
        const std::string message =
            LoadVariant(game, R"({"base": "assets:scenes/main.json", "override": {)" + c.override + "}}");
        // A variant that loads by mistake fails here too, since "loaded" contains none of the
        // expected fragments.
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}

TEST(SceneVariants, ABaseThatIsTheVariantItselfIsACycle) {
    TestGame game;
    EXPECT_NE(LoadVariant(game, R"({"base": "scene.json"})")
                  .find("scene.json: base: scene.json is already being loaded"),
              std::string::npos);
}

TEST(SceneVariants, AnAssetsPathWithoutAnAssetsFolderSaysSo) {
    TestGame game;
    // Written directly, because LoadVariant would supply the assets folder whose absence is tested
    // here.
    std::ofstream(game.dir / "scene.json") << R"({"base": "assets:scenes/main.json"})";
    try {
        game.Start((game.dir / "scene.json").string());
        // Reached only if Start does not throw; without it, a load that succeeded would pass
        // unnoticed.
        ADD_FAILURE() << "loaded";
    } catch (const engine::SceneFileError& e) {
        EXPECT_NE(std::string(e.what()).find(
                      "scene.json: base: assets:scenes/main.json: this run has no assets folder"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace lootline::testing
