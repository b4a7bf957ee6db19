/*
 * Loads scenes from JSON and checks the objects that come of them: how copies treat inner and
 * outer references, which object a button's binding reaches, where an included file is mounted,
 * and what a bad scene is told. A scene is a fixture file or is written inline into the game's
 * temporary folder. Start reads it, Awaken wakes its objects, and Press then runs a button's
 * bindings. The probes' fields show where a reference or a call landed. Scenes name the probe by
 * its type, so it is registered before Start.
 */
#include <fstream>
#include <gtest/gtest.h>

#include "probe.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

// The source folder comes in as a macro, so the fixtures are read from the source tree. The path
// ends in a slash because the tests append bare file names.
const std::string kFixtures = std::string(LOOTLINE_SOURCE_DIR) + "/tests/fixtures/scenes/";

// Loads a scene written inline into a fresh game's temp dir; returns the loader's message.
std::string LoadText(const std::string& json) {
    // A game of its own for each call keeps a scene that failed halfway from touching the next
    // one.
    TestGame game;
    RegisterProbe(game.registry);
    const auto file = game.dir / "scene.json";
    // The unnamed stream closes at the end of the statement, so the whole text is in the file
    // before Start reads it.
    std::ofstream(file) << json;
    try {
        game.Start(file.string());
    } catch (const engine::SceneFileError& e) {
        // Only the loader's own error becomes text. Another exception passes through and fails the
        // test that called.
        return e.what();
    }
    // No expected message contains this word, so a bad scene that loads after all fails its row
    // and shows up there as "got: loaded".
    return "loaded";
}

class SceneFileTest : public ::testing::Test {
protected:
    // Start is left to the tests, since each one loads a scene of its own.
    SceneFileTest() { RegisterProbe(game.registry); }

    TestGame game;
};

TEST_F(SceneFileTest, CloneIsADeepCopyWithInnerReferencesRemappedAndOuterKept) {
    game.Start(kFixtures + "clone.json");
    game.Awaken();
    engine::World& world = *game.world;
    engine::Node& list = *world.Find("List");
    engine::Node& keeper = *world.Find("Keeper");
    // The object to copy is reached through the Keeper's reference. It is inactive in the
    // hierarchy itself, while its copy comes out active.
    const Object& item = *keeper.GetComponent<Probe>()->link;

    Object& copy = world.Instantiate(item, list);
    EXPECT_EQ(copy.parent(), &list);
    EXPECT_EQ(copy.tag(), "Red");
    // The copy stands unturned, exactly at the position of its new parent.
    EXPECT_EQ(copy.rect().rotation, 0);
    EXPECT_EQ(copy.worldPosition(), list.worldPosition());
    EXPECT_TRUE(copy.activeInHierarchy());

    Object* mark = copy.Find("Mark");
    // ASSERT, because the lines below go through this pointer.
    ASSERT_NE(mark, nullptr);
    auto* probe = copy.GetComponent<Probe>();
    // The copied probe's two references lead to the copy's own Mark and the probe on it. The
    // Mark's reference leads out of the copied tree, so it still points to the one Keeper.
    EXPECT_EQ(probe->link.get(), mark);
    EXPECT_EQ(probe->peer.get(), mark->GetComponent<Probe>());
    EXPECT_EQ(mark->GetComponent<Probe>()->link.get(), &keeper);

    world.Press(*copy.GetComponent<Button>());
    // Bindings follow the same rule: 7 arrives at the copy and 9 at the outer Keeper. The
    // original's probe stays at 0, which shows that no target was left on the object copied from.
    EXPECT_EQ(probe->received, 7);
    EXPECT_EQ(keeper.GetComponent<Probe>()->received, 9);
    EXPECT_EQ(item.GetComponent<Probe>()->received, 0);
    EXPECT_FALSE(item.activeInHierarchy());
}

// Copies of a prefab whose bindings point at the button itself or outside it keep one list,
// yet each press reaches the pressed copy; a binding into the prefab gives each copy its own.
TEST_F(SceneFileTest, ClonesShareTheirBindingsUnlessOnePointsInsideThem) {
    const auto file = game.dir / "scene.json";
    // In a binding, "." is the object that carries the button, "./Mark" a child under it, and a
    // bare "Keeper" a path in the scene. Own uses only the first and the last kind, while Inner
    // points at its own child.
    std::ofstream(file) << R"({"prefabs": [
        {"name": "Own", "components": [{"type": "Probe"}, {"type": "Button", "onClick": [
            {"target": ".", "component": "Probe", "operation": "Receive", "argument": 7},
            {"target": ".", "component": "Probe", "operation": "Point", "argument": "."},
            {"target": "Keeper", "component": "Probe", "operation": "Receive", "argument": 9}]}]},
        {"name": "Inner", "components": [{"type": "Button", "onClick": [
            {"target": "./Mark", "component": "Probe", "operation": "Receive", "argument": 5}]}],
         "children": [{"name": "Mark", "components": [{"type": "Probe"}]}]}],
       "objects": [{"name": "Keeper", "components": [{"type": "Probe"}]}, {"name": "List"}]})";
    game.Start(file.string());
    game.Awaken();
    engine::World& world = *game.world;
    engine::Node& list = *world.Find("List");
    const Object& own = *world.FindPrefab("Own");
    // Three copies, so that pressing the middle one can show that the copies on both sides of it
    // are left alone.
    Object* copies[] = {&world.Instantiate(own, list), &world.Instantiate(own, list),
                        &world.Instantiate(own, list)};
    const BindingList& bindings = own.GetComponent<Button>()->onClick;
    // The copies share even the list of the prefab itself, and not merely one among themselves.
    for (Object* copy : copies) EXPECT_TRUE(copy->GetComponent<Button>()->onClick.SharesWith(bindings));

    world.Press(*copies[1]->GetComponent<Button>());
    EXPECT_EQ(copies[0]->GetComponent<Probe>()->received, 0);
    EXPECT_EQ(copies[1]->GetComponent<Probe>()->received, 7);
    // The argument "." is the pressed copy too. A shared list can hold no pointer to a single
    // copy, so the object must be worked out at the press.
    EXPECT_EQ(copies[1]->GetComponent<Probe>()->pointed, copies[1]);
    EXPECT_EQ(copies[2]->GetComponent<Probe>()->pointed, nullptr);
    EXPECT_EQ(world.Find("Keeper")->GetComponent<Probe>()->received, 9);
    // A change to one copy's list leaves the others' as they were.
    copies[0]->GetComponent<Button>()->onClick.push_back(bindings[0]);
    // The scene gives three bindings and one was pushed, hence 4 here and still 3 in the other
    // copy: a shared list is split off before it is changed.
    EXPECT_EQ(copies[0]->GetComponent<Button>()->onClick.size(), 4u);
    EXPECT_EQ(copies[2]->GetComponent<Button>()->onClick.size(), 3u);

    const Object& inner = *world.FindPrefab("Inner");
    Object& first = world.Instantiate(inner, list);
    Object& second = world.Instantiate(inner, list);
    // Mark is a different object in each copy, so one common list could not name the right target
    // for both.
    EXPECT_FALSE(first.GetComponent<Button>()->onClick.SharesWith(second.GetComponent<Button>()->onClick));
    world.Press(*second.GetComponent<Button>());
    EXPECT_EQ(second.Find("Mark")->GetComponent<Probe>()->received, 5);
    EXPECT_EQ(first.Find("Mark")->GetComponent<Probe>()->received, 0);
    // The prefab's own Mark stays at 0 as well, so the copies' bindings do not lead back into the
    // prefab.
    EXPECT_EQ(inner.Find("Mark")->GetComponent<Probe>()->received, 0);
}

TEST_F(SceneFileTest, IncludedFilesMountUnderTheirObject) {
    game.Start(kFixtures + "main_with_include.json");
    game.Awaken();
    Object* page = game.world->Find("Canvas/Center/Page");
    // ASSERT, because a failed mount gives null here and the next lines go through the pointer.
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetComponent<Text>()->text, "hello");
    // The extra parentheses keep the macro from taking the commas between the braces as separators
    // of its arguments.
    EXPECT_EQ(page->GetComponent<Text>()->color, (Color{1, 0, 0, 1}));
}

TEST_F(SceneFileTest, AButtonSwitchesObjectsOnAndOffByItsBindings) {
    const auto file = game.dir / "scene.json";
    // The component name GameObject stands for the target object itself. Panel starts off and List
    // starts on, so both must change for the test to pass.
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
    // A message runs from the file through the object's path to the component's field and the
    // fault, with [0] for the place in a list of bindings. Objects in a prefab get the prefix
    // "prefab:", and a child without a name leaves its path ending in a slash, as in "A/". The
    // first fault on a path wins: a wrong field in A/B is told even though its sibling after it
    // has no name. A key given twice is an error of its own and does not replace the first.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Text", "fontSize": "big"}]}]}]})",
         "scene.json: A/B: Text.fontSize: expected an integer, found a string"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "link": "Nowhere/X"}]}]})",
         "scene.json: A: Probe.link: no object at 'Nowhere/X'"},
        {R"({"settings": {"matchWidthOrHeight": 1.5}})",
         "scene.json: settings: matchWidthOrHeight: must be from 0 (width) to 1 (height)"},
        {R"({"settings": {"columnAspect": -1}})",
         "scene.json: settings: columnAspect: must be 0 (no limit) or more"},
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
        // The file is read in one pass: a name written after the children still names their
        // path, the first object on a path without a name is what is told, and a file cut
        // short is not valid JSON whatever else it holds.
        {R"({"objects": [{"children": [{"components": [{"type": "Text", "fontSize": "big"}], "name": "B"}], "name": "A"}]})",
         "scene.json: A/B: Text.fontSize: expected an integer, found a string"},
        {R"({"objects": [{"children": [{"name": "B", "active": 1}]}]})",
         "scene.json: an object needs a string 'name'"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "active": 1}, {"nam": "C"}]}]})",
         "scene.json: A/B: active: expected true or false, found an integer"},
        {R"({"objects": [{"name": "A", "children": [{"nam": "C"}]}]})",
         "scene.json: A/: an object needs a string 'name'"},
        {R"({"prefabs": [{"name": "P", "children": [{"name": "Q", "tag": 1}]}]})",
         "scene.json: prefab:P/Q: tag: expected a string, found an integer"},
        {R"({"objects": [{"name": "A", "active": 1} )", "scene.json: not valid JSON"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B"}], "children": [{"name": "C"}]}]})",
         "scene.json: A: 'children' is given twice"},
        {R"({"objects": [{"name": "A"}], "objects": [{"name": "B"}]})",
         "scene.json: 'objects' is given twice"},
    };
    for (const Case& c : cases) {
        const std::string message = LoadText(c.json);
        // Start is given the full path of the file in the temporary folder, so the expected text
        // is looked for inside the message and need not be all of it.
        EXPECT_NE(message.find(c.message), std::string::npos) << "for " << c.json << "\ngot: " << message;
    }
}

}  // namespace
}  // namespace lootline::testing
