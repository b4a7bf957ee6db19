/*
 * Checks in which order the engine calls a component's hooks as objects load, switch on and off,
 * update and leave, and what references and child lists show afterwards. A test builds a small
 * tree with game.Add, then Awaken wakes it and Frames runs whole frames. Probes on the tree write
 * "label.Hook" into the fixture's one journal, so the journal shows the order between objects as
 * well as within one. Where a test clears the journal midway, only the later calls are compared.
 */
#include "engine/lifecycle.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

#include "probe.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

using Journal = std::vector<std::string>;

// GoogleTest makes a new fixture for each test, so neither the world nor the journal carries
// anything over from one test to the next.
class LifecycleTest : public ::testing::Test {
protected:
    // The probe type is registered before Start, and Start is given no scene. The tests rely on
    // the empty world this leaves: one of them compares the full list of roots with only the
    // objects it added itself.
    LifecycleTest() {
        RegisterProbe(game.registry);
        game.Start();
    }

    // The label and the journal are filled in once the component is already on its node. For
    // probes added before Awaken that is in time for their first hook.
    Probe& ProbeOn(engine::Node& node, const std::string& label) {
        auto& p = game.world->AddComponent<Probe>(node);
        p.label = label;
        p.journal = &journal;
        return p;
    }

    TestGame game;
    Journal journal;
};

// Waking goes parent first, and one probe gets both Awake and OnEnable before the next gets
// either. A child's Awake therefore runs when its parent's probe is already enabled.
TEST_F(LifecycleTest, AwakeAndEnableAtLoadThenStartBeforeTheFirstUpdate) {
    auto& root = game.Add("Root");
    auto& child = game.Add("Child", &root);
    ProbeOn(root, "root");
    ProbeOn(child, "child");
    game.Awaken();
    EXPECT_EQ(journal, (Journal{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));

    journal.clear();
    game.Frames(2);
    // The first frame gives both Starts and then both Updates, the second only the two Updates:
    // six entries. A Start running just before its own probe's Update would put root.Update ahead
    // of child.Start.
    EXPECT_EQ(journal, (Journal{"root.Start", "child.Start", "root.Update", "child.Update", "root.Update",
                                "child.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesAtItsFirstActivationAndStartsOnce) {
    auto& node = game.Add("Panel");
    // The flag is off before Awaken, so the object loads inactive, and even a full frame brings it
    // no hook at all.
    node.SetActiveRaw(false);
    ProbeOn(node, "p");
    game.Awaken();
    game.Frames(1);
    EXPECT_TRUE(journal.empty());

    node.SetActive(true);
    game.Frames(1);
    node.SetActive(false);
    node.SetActive(true);
    game.Frames(1);
    // The first activation and frame give Awake, OnEnable, Start and Update. Switching off and on
    // again adds only OnDisable and OnEnable, and the last frame only Update, since Awake and
    // Start come once in a component's life.
    EXPECT_EQ(journal, (Journal{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.OnDisable", "p.OnEnable",
                                "p.Update"}));
}

TEST_F(LifecycleTest, ParentActivationReachesOnlyChildrenWhoseOwnFlagIsOn) {
    auto& parent = game.Add("Parent");
    auto& on = game.Add("On", &parent);
    auto& off = game.Add("Off", &parent);
    off.SetActiveRaw(false);
    parent.SetActiveRaw(false);
    ProbeOn(on, "on");
    ProbeOn(off, "off");
    game.Awaken();

    parent.SetActive(true);
    EXPECT_TRUE(on.activeInHierarchy());
    EXPECT_FALSE(off.activeInHierarchy());
    // No frame has run since SetActive, so the hooks run inside that call. The probe under the
    // child that is switched off gets not even Awake.
    EXPECT_EQ(journal, (Journal{"on.Awake", "on.OnEnable"}));

    journal.clear();
    parent.SetActive(false);
    EXPECT_EQ(journal, (Journal{"on.OnDisable"}));
    // Switching the parent off leaves the child's own flag on, which is what lets the child come
    // back together with its parent.
    EXPECT_TRUE(on.activeSelf());
}

TEST_F(LifecycleTest, SwitchingOffPerFrameCallsDisablesAndStopsUpdates) {
    auto& node = game.Add("Node");
    auto& p = ProbeOn(node, "p");
    game.Awaken();
    game.Frames(1);
    journal.clear();

    p.SetEnabled(false);
    game.Frames(1);
    p.SetEnabled(true);
    game.Frames(1);
    // The frame run while the probe is disabled leaves no Update. Enabling it again does not
    // repeat Start, which already ran in the first frame.
    EXPECT_EQ(journal, (Journal{"p.OnDisable", "p.OnEnable", "p.Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndReferencesThenReadAsNone) {
    auto& node = game.Add("Doomed");
    auto& child = game.Add("Child", &node);
    auto& p = ProbeOn(child, "c");
    game.Awaken();
    const ObjectRef ref = node.ref();
    const ObjectRef childRef = child.ref();
    const ComponentRef<Probe> probeRef = RefOf(p);

    game.world->Destroy(node);
    game.world->Destroy(child);  // with its parent already doomed: goes with it, once
    // Destroy only marks the object: until the frame ends it can still be found by path, and
    // references to it still hold.
    EXPECT_TRUE(ref);
    EXPECT_EQ(game.world->Find("Doomed"), &node);

    game.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(game.world->Find("Doomed"), nullptr);
    // The doomed child still gets its Start and Update in the frame in which it leaves. OnDisable
    // and OnDestroy then come once, though both it and its parent were destroyed.
    EXPECT_EQ(journal,
              (Journal{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.OnDisable", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, AnObjectKeptAfterAllStaysAndOneDestroyedAgainLeavesOnce) {
    auto& list = game.Add("List");
    for (const char* name : {"A", "B", "C"}) ProbeOn(game.Add(name, &list), name);
    game.Awaken();
    journal.clear();
    Object& a = *list.Find("A");
    Object& b = *list.Find("B");
    EXPECT_FALSE(game.world->KeepAfterAll(a));  // not about to leave

    game.world->Destroy(a);
    game.world->Destroy(b);
    // KeepAfterAll takes back a pending destroy and returns whether there was one to take back,
    // hence false for the same object a few lines above.
    EXPECT_TRUE(game.world->KeepAfterAll(a));
    EXPECT_TRUE(game.world->KeepAfterAll(b));
    game.world->Destroy(b);
    game.Frames(1);

    std::vector<std::string> children;
    for (std::size_t i = 0; i < list.childCount(); ++i) children.push_back(list.child(i).name());
    EXPECT_EQ(children, (Journal{"A", "C"}));
    // B was destroyed, kept and destroyed again before the frame ran. If the first request were
    // still queued beside the second, this count would be 2.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "B.OnDestroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.OnDestroy"), 0);
}

TEST_F(LifecycleTest, DestroyedChildrenAndRootsLeaveTheirSiblingsInOrder) {
    auto& list = game.Add("List");
    for (const char* name : {"A", "B", "C", "D", "E"}) ProbeOn(game.Add(name, &list), name);
    game.Add("First");
    auto& middleRoot = game.Add("Middle");
    game.Add("Last");
    game.Awaken();
    journal.clear();

    // B and D leave in one frame from places 1 and 3. Once B is gone D stands at place 2, so
    // removing by places noted beforehand would take out the wrong child.
    game.world->Destroy(*list.Find("B"));
    game.world->Destroy(*list.Find("D"));
    game.world->Destroy(middleRoot);
    game.Frames(1);

    std::vector<std::string> children, roots;
    for (std::size_t i = 0; i < list.childCount(); ++i) children.push_back(list.child(i).name());
    for (const auto& root : game.world->roots()) roots.push_back(root->name());
    EXPECT_EQ(children, (Journal{"A", "C", "E"}));
    EXPECT_EQ(roots, (Journal{"List", "First", "Last"}));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "B.OnDestroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "D.OnDestroy"), 1);
}

// Freed objects hand their place in the table of lives (and often their memory) to the next
// ones made: a reference to the old object must not see the new one.
TEST_F(LifecycleTest, AnObjectMadeInTheRoomOfAFreedOneLeavesTheOldReferencesNone) {
    auto& list = game.Add("List");
    game.Awaken();
    std::vector<ObjectRef> oldObjects;
    std::vector<ComponentRef<Probe>> oldProbes;
    for (int i = 0; i < 8; ++i) {
        auto& item = game.Add("Item", &list);
        oldObjects.push_back(item.ref());
        oldProbes.push_back(RefOf(ProbeOn(item, "old")));
        game.world->Destroy(item);
    }
    // The eight objects leave together at the end of this frame, so their places are free when the
    // next eight are made.
    game.Frames(1);

    std::vector<ObjectRef> newObjects;
    for (int i = 0; i < 8; ++i) {
        auto& item = game.Add("Item", &list);
        ProbeOn(item, "new");
        newObjects.push_back(item.ref());
    }
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(oldObjects[i]) << i;
        EXPECT_FALSE(oldProbes[i]) << i;
        EXPECT_TRUE(newObjects[i]) << i;
        // Comparing two references must tell the two lives apart as well, even where the new
        // object sits in the old one's place.
        EXPECT_FALSE(oldObjects[i] == newObjects[i]) << i;
    }
}

// Lists of one child or one component are kept without an array; the step to two and back
// must keep the order, and an index past the end is still refused.
TEST_F(LifecycleTest, ChildListsKeepTheirOrderAsTheyGrowFromOneAndShrinkBack) {
    auto& list = game.Add("List");
    game.Add("A", &list);
    game.Awaken();
    const auto names = [&] {
        Journal out;
        for (std::size_t i = 0; i < list.childCount(); ++i) out.push_back(list.child(i).name());
        return out;
    };
    game.Add("B", &list);
    game.Add("C", &list);
    EXPECT_EQ(names(), (Journal{"A", "B", "C"}));

    // Taking out the first and the last of three leaves B, which must move from index 1 to index
    // 0.
    game.world->Destroy(*list.Find("A"));
    game.world->Destroy(*list.Find("C"));
    game.Frames(1);
    EXPECT_EQ(names(), (Journal{"B"}));
    game.Add("D", &list).SetName("B");  // a shared name, then renamed: the other keeps its own
    list.child(1).SetName("E");
    EXPECT_EQ(names(), (Journal{"B", "E"}));
    // With two children, index 2 is the first one past the end. The list object carries no
    // component, so there even index 0 is refused.
    EXPECT_THROW(list.child(2), std::out_of_range);
    EXPECT_THROW(list.component(0), std::out_of_range);
}

TEST_F(LifecycleTest, AThrowingHookIsLoggedAndTheRestOfTheTreeGoesOn) {
    auto& a = game.Add("A");
    auto& b = game.Add("B");
    ProbeOn(a, "a").throwInAwake = true;
    ProbeOn(b, "b");
    game.Awaken();
    // The probe that throws has already written its Awake and still gets OnEnable: a failed hook
    // neither disables its component nor stops the walk to B.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    // The log entry is put together from the component type, the hook, the object's name and the
    // exception's own text.
    EXPECT_TRUE(game.log().Contains(engine::LogLevel::Error, "Probe.Awake on 'A': probe failed"));
}

TEST_F(LifecycleTest, FindByPathSeesObjectsWhateverTheirActiveState) {
    auto& canvas = game.Add("Canvas");
    auto& center = game.Add("Center", &canvas);
    auto& roulette = game.Add("MiniGamesRoulette", &center);
    center.SetActiveRaw(false);
    game.Awaken();
    // The world's Find starts at the roots and a node's Find at its children. Neither searches
    // deeper for a bare name, so "Center", which is not a root, gives null below.
    EXPECT_EQ(game.world->Find("Canvas/Center/MiniGamesRoulette"), &roulette);
    EXPECT_EQ(canvas.Find("Center/MiniGamesRoulette"), &roulette);
    EXPECT_EQ(game.world->Find("Canvas/Nowhere"), nullptr);
    EXPECT_EQ(game.world->Find("Center"), nullptr);
}

}  // namespace
}  // namespace lootline::testing
