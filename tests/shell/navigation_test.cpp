/*
 * Drives the page switcher of the shell scene without a display and checks what it leaves behind:
 * the active pages, the title, the menu animation and the number of sounds played. The fixture
 * loads the scene, gives the probe on page 2 a journal and runs one frame, so a test begins with
 * the start page already set up. Tests act through ActiveCategories or a button press, then read
 * the results back from the world. Steps within a test build on each other, since the switcher
 * remembers the page that was left.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "../engine/probe.h"
#include "../support/test_game.h"
#include "engine/headless/recording_audio.h"
#include "platform/animation.h"
#include "platform/preferences.h"
#include "platform/widgets.h"
#include "shell/swich_categories.h"

namespace lootline::testing {
namespace {

const std::string kScene = std::string(LOOTLINE_SOURCE_DIR) + "/tests/fixtures/shell/navigation.json";

class Navigation : public ::testing::Test {
protected:
    void SetUp() override {
        // Page 2 gets its Probe from the scene, so the type is registered before Start builds the
        // objects.
        RegisterProbe(game.registry);
        game.services.prefs->SetString("Language", "EN");
        game.Start(kScene);
        // Attached between Start and Awaken, so the journal is in place before the first frame.
        // Tests that read it clear it first.
        game.world->Find("Canvas/Center/Page2")->GetComponent<Probe>()->journal = &journal;
        game.Awaken();
        game.Frames(1);
    }

    SwichCategories& switcher() {
        return *game.world->Find("Canvas/Switcher")->GetComponent<SwichCategories>();
    }
    Object& page(int i) { return *game.world->Find("Canvas/Center/Page" + std::to_string(i)); }
    std::string title() { return game.world->Find("Canvas/Title")->GetComponent<Text>()->text; }
    Object& menu() { return *game.world->Find("Canvas/Menu"); }
    std::string menuState() { return menu().GetComponent<Animator>()->playing; }
    void Press(const std::string& control) {
        game.world->Press(*game.world->Find(control)->GetComponent<Button>());
    }
    void Switch(std::int32_t index) { switcher().ActiveCategories(index); }
    void Back() { Press("Canvas/Back"); }
    // A running total since the start, so the expected numbers grow through a test. The cast needs
    // the recording audio service in the test game.
    std::size_t clicks() {
        return static_cast<engine::RecordingAudio&>(*game.world->services().audio).played().size();
    }

    // The pages whose own flag is on.
    std::vector<int> Shown() {
        std::vector<int> shown;
        // Collected in ascending order whatever the order of switching, so expected lists are
        // ascending too.
        for (int i = 0; i < 9; ++i) {
            if (page(i).activeSelf()) shown.push_back(i);
        }
        return shown;
    }

    TestGame game;
    std::vector<std::string> journal;
};

TEST_F(Navigation, StartShowsThePageZeroAndLeavesTheOthersAsTheSceneHasThem) {
    // Page 3 is on in the scene and the start does not hide it, which is why the first switch
    // later remembers 3.
    EXPECT_EQ(Shown(), (std::vector<int>{0, 3}));
    EXPECT_EQ(title(), "Cases");
    EXPECT_EQ(switcher().lastCategories, 0);
    EXPECT_EQ(clicks(), 0u);
    EXPECT_EQ(menuState(), "");
}

TEST_F(Navigation, ChoosingAPageHidesTheShownOnesClosesTheMenuAndClicks) {
    Switch(2);
    EXPECT_EQ(Shown(), (std::vector<int>{2}));
    EXPECT_EQ(switcher().lastCategories, 3) << "the highest shown page other than the one asked for";
    EXPECT_EQ(title(), "Contracts");
    EXPECT_EQ(menuState(), "CloseMenu");
    EXPECT_EQ(clicks(), 1u);
    // The switch only starts the clip; the menu goes off once frames have run it.
    game.Frames(30);
    EXPECT_FALSE(menu().activeSelf()) << "the animation closes the menu";

    Press("Canvas/ToSettings");
    EXPECT_EQ(Shown(), (std::vector<int>{5}));
    EXPECT_EQ(switcher().lastCategories, 2);
    EXPECT_EQ(title(), "Settings");
    EXPECT_EQ(clicks(), 2u);
}

TEST_F(Navigation, BackShowsThePageLeftWithoutHidingClickingOrClosingTheMenu) {
    Switch(2);
    Switch(5);
    // The animator still names the clip of the two switches, so it is emptied to show whether Back
    // starts one.
    menu().GetComponent<Animator>()->playing.clear();

    Back();
    EXPECT_EQ(Shown(), (std::vector<int>{2, 5}));
    EXPECT_EQ(title(), "Contracts");
    EXPECT_EQ(switcher().lastCategories, 2);
    EXPECT_EQ(clicks(), 2u);
    EXPECT_EQ(menuState(), "");

    // Page 2 is on already and still the remembered page, so a second Back must cause neither
    // OnDisable nor OnEnable on it.
    journal.clear();
    Back();
    EXPECT_EQ(Shown(), (std::vector<int>{2, 5}));
    EXPECT_EQ(title(), "Contracts");
    EXPECT_TRUE(journal.empty()) << "a second back changes nothing";
}

TEST_F(Navigation, BackFromPagesFourAndEightLeadsToTheStartPage) {
    const struct {
        std::int32_t left;
        std::vector<int> shown;
        const char* title;
    } cases[] = {
        {4, {0, 6}, "Cases"}, {8, {0, 6}, "Cases"}, {7, {6, 7}, "Promo codes"}, {1, {1, 6}, "Inventory"}};
    // The rows share one world: Switch(c.left) hides the pages the previous Back left on, and
    // Switch(6) then makes c.left the remembered page.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        Switch(c.left);
        Switch(6);
        // Pages 4 and 8 are remembered as they are, so page 0 takes their place only when going
        // back.
        ASSERT_EQ(switcher().lastCategories, c.left);
        Back();
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(title(), c.title);
    }
}

TEST_F(Navigation, BackBeforeAnySwitchShowsThePageZero) {
    page(0).SetActive(false);
    page(3).SetActive(false);
    Back();
    EXPECT_EQ(Shown(), (std::vector<int>{0}));
    EXPECT_EQ(title(), "Cases");
}

TEST_F(Navigation, ChoosingTheOnlyShownPageKeepsTheLastPageAndRefreshesIt) {
    Switch(2);
    journal.clear();
    menu().GetComponent<Animator>()->playing.clear();
    // Emptied so that the title below proves a rewrite and not a leftover.
    game.world->Find("Canvas/Title")->GetComponent<Text>()->text.clear();

    Switch(2);
    EXPECT_EQ(Shown(), (std::vector<int>{2}));
    EXPECT_EQ(switcher().lastCategories, 3);
    // The chosen page is switched off and on again although it is the target, which is what
    // refreshes it.
    EXPECT_EQ(journal, (std::vector<std::string>{"page2.OnDisable", "page2.OnEnable"}));
    EXPECT_EQ(title(), "Contracts");
    EXPECT_EQ(menuState(), "CloseMenu");
    EXPECT_EQ(clicks(), 2u);
}

TEST_F(Navigation, TitleFollowsTheStoredLanguageFromTheNextSwitchOn) {
    game.platform().prefs.SetString("Language", "RU");
    EXPECT_EQ(title(), "Cases");
    Switch(1);
    EXPECT_EQ(title(), "Инвентарь");

    game.platform().prefs.SetString("Language", "EN");
    EXPECT_EQ(title(), "Инвентарь");
    // Switch(1) remembered page 3, the highest of the shown 0 and 3, so Back writes the title of
    // page 3 in the language stored by now.
    Back();
    EXPECT_EQ(title(), "Crafting");
}

TEST_F(Navigation, APageOutsideTheListIsRefusedWithEveryPageLeftAsItWas) {
    // The pages run from 0 to 8, so these are the nearest indexes on either side. The throw has to
    // come before the first change.
    for (const std::int32_t index : {9, -1}) {
        SCOPED_TRACE(index);
        EXPECT_THROW(Switch(index), std::out_of_range);
        EXPECT_EQ(Shown(), (std::vector<int>{0, 3}));
        EXPECT_EQ(title(), "Cases");
        EXPECT_EQ(clicks(), 0u);
        EXPECT_EQ(menuState(), "");
    }
}

TEST_F(Navigation, ASubPanelOpenWhenItsPageWasHiddenIsClosedWhenThePageComesBack) {
    Object& details = *page(2).Find("Details");
    Switch(2);
    // Opened while its page shows, so Switch(5) hides it along with the page. Its own flag must be
    // off once page 2 is back.
    details.SetActive(true);

    Switch(5);
    Switch(2);
    EXPECT_TRUE(page(2).activeSelf());
    EXPECT_FALSE(details.activeSelf());

    details.SetActive(true);
    details.SetActive(false);
    EXPECT_TRUE(page(2).activeSelf()) << "closing the sub-panel itself leaves its page alone";
}

}  // namespace
}  // namespace lootline::testing
