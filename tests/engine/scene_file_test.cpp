#include <fstream>
#include <gtest/gtest.h>

#include "probe.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

const std::string kFixtures = std::string(LOOTLINE_SOURCE_DIR) + "/tests/fixtures/scenes/";

// Loads a scene written inline into a fresh game's temp dir; returns the loader's message.
std::string LoadText(const std::string& json) {
    TestGame game;
    RegisterProbe(game.registry);
    const auto file = game.dir / "scene.json";
    std::ofstream(file) << json;
    try {
        game.Start(file.string());
    } catch (const engine::SceneFileError& e) {
        return e.what();
    }
    return "loaded";
}

class SceneFileTest : public ::testing::Test {
protected:
    SceneFileTest() { RegisterProbe(game.registry); }

    TestGame game;
};

TEST_F(SceneFileTest, CloneIsADeepCopyWithInnerReferencesRemappedAndOuterKept) {
    game.Start(kFixtures + "clone.json");
    game.Awaken();
    engine::World& world = *game.world;
    engine::Node& list = *world.Find("List");
    engine::Node& keeper = *world.Find("Keeper");
    const Object& item = *keeper.GetComponent<Probe>()->link;

    Object& copy = world.Instantiate(item, list);
    EXPECT_EQ(copy.parent(), &list);
    EXPECT_EQ(copy.tag(), "Red");
    EXPECT_EQ(copy.rect().rotation, 0);
    EXPECT_EQ(copy.worldPosition(), list.worldPosition());
    EXPECT_TRUE(copy.activeInHierarchy());

    Object* mark = copy.Find("Mark");
    ASSERT_NE(mark, nullptr);
    auto* probe = copy.GetComponent<Probe>();
    EXPECT_EQ(probe->link.get(), mark);
    EXPECT_EQ(probe->peer.get(), mark->GetComponent<Probe>());
    EXPECT_EQ(mark->GetComponent<Probe>()->link.get(), &keeper);

    world.Press(*copy.GetComponent<Button>());
    EXPECT_EQ(probe->received, 7);
    EXPECT_EQ(keeper.GetComponent<Probe>()->received, 9);
    EXPECT_EQ(item.GetComponent<Probe>()->received, 0);
    EXPECT_FALSE(item.activeInHierarchy());
}

TEST_F(SceneFileTest, IncludedFilesMountUnderTheirObject) {
    game.Start(kFixtures + "main_with_include.json");
    game.Awaken();
    Object* page = game.world->Find("Canvas/Center/Page");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetComponent<Text>()->text, "hello");
    EXPECT_EQ(page->GetComponent<Text>()->color, (Color{1, 0, 0, 1}));
}

TEST_F(SceneFileTest, AButtonSwitchesObjectsOnAndOffByItsBindings) {
    const auto file = game.dir / "scene.json";
    std::ofstream(file) << R"({"objects": [
        {"name": "Show", "components": [{"type": "Button", "onClick": [
            {"target": "Panel", "component": "GameObject", "operation": "SetActive", "argument": true},
            {"target": "List", "component": "GameObject", "operation": "SetActive", "argument": false}]}]},
        {"name": "Panel", "active": false},
        {"name": "List"}]})";
    game.Start(file.string());
    game.Awaken();
    game.world->Press(*game.world->Find("Show")->GetComponent<Button>());
    EXPECT_TRUE(game.world->Find("Panel")->activeSelf());
    EXPECT_FALSE(game.world->Find("List")->activeSelf());
}

TEST(SceneFileErrors, ABadSceneNamesTheFileTheObjectPathAndTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Text", "fontSize": "big"}]}]}]})",
         "scene.json: A/B: Text.fontSize: expected an integer, found a string"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "link": "Nowhere/X"}]}]})",
         "scene.json: A: Probe.link: no object at 'Nowhere/X'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Rocket"}]}]})",
         "scene.json: A: unknown component type 'Rocket'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Text", "txt": "x"}]}]})",
         "scene.json: A: Text has no field 'txt'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Button", "onClick": [{"target": "A", "component": "Probe", "operation": "Receive", "argument": 1}]}]}]})",
         "scene.json: A: Button.onClick: [0]: target 'A' carries no Probe"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe"}, {"type": "Button", "onClick": [{"target": "A", "component": "Probe", "operation": "Receive", "argument": "x"}]}]}]})",
         "scene.json: A: Button.onClick: [0]: argument: expected an integer, found a string"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Button", "onClick": [{"target": "A", "component": "GameObject", "operation": "Destroy"}]}]}]})",
         "scene.json: A: Button.onClick: [0]: GameObject has no bindable operation 'Destroy'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Button", "onClick": [{"target": "A", "component": "GameObject", "operation": "SetActive"}]}]}]})",
         "scene.json: A: Button.onClick: [0]: argument: the operation needs an argument"},
        {R"({"objects": [{"name": "A", "rect": {"size": [1]}}]})",
         "scene.json: A: rect.size: expected [x, y]"},
        {R"({"objects": [{"nam": "A"}]})", "scene.json: an object needs a string 'name'"},
        {R"({"objects": [ )", "scene.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        const std::string message = LoadText(c.json);
        EXPECT_NE(message.find(c.message), std::string::npos) << "for " << c.json << "\ngot: " << message;
    }
}

}  // namespace
}  // namespace lootline::testing
