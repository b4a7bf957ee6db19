// The bet page of the roulette: the colour and item choices, the bet control's messages, and
// the item list that is built when the page shows and emptied when it hides.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "minigames/roulette_scene.h"
#include "player_data/drop.h"
#include "shell/drop_button.h"

namespace lootline::testing {
namespace {

using S = RouletteScene;

const std::vector<Owned> kThree = {{2, kAxe}, {3, kBow}, {4, kCrown}};

struct MessageCase {
    const char* name;
    bool color;
    bool russian;
    const char* message;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class BetMessage : public ::testing::TestWithParam<MessageCase> {};

// The colour is asked for first: with neither chosen the colour message shows.
TEST_P(BetMessage, ShowsWhatIsMissingInThePlayersLanguage) {
    const MessageCase& c = GetParam();
    RouletteScene scene(kThree, c.russian);
    scene.Show();
    if (c.color) scene.Tap(S::kColors + "ColorRed");
    scene.Tap(S::kPage + "/Choice/Bet");
    EXPECT_TRUE(scene.Shown(S::kPage + "/Error"));
    EXPECT_EQ(scene.Label(S::kPage + "/Error/Panel/Text").text, c.message);
    EXPECT_TRUE(scene.Shown(S::kPage + "/Choice"));
    EXPECT_FALSE(scene.Shown(S::kWheelPage));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BetMessage,
    ::testing::Values(MessageCase{"NeitherEnglish", false, false, "choose a color for your bet"},
                      MessageCase{"NeitherRussian", false, true, "выберите цвет для ставки"},
                      MessageCase{"ColourOnlyEnglish", true, false, "select an item rates"},
                      MessageCase{"ColourOnlyRussian", true, true, "Выберите предмет для ставки"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(RouletteBet, ABetWithBothShowsTheWheelPageWithTheItemsNumbers) {
    RouletteScene scene(kThree);
    scene.Show();
    scene.Bet("ColorBlack", 1);
    EXPECT_TRUE(scene.Shown(S::kWheelPage));
    EXPECT_FALSE(scene.Shown(S::kPage + "/Choice"));
    EXPECT_FALSE(scene.Shown(S::kPage + "/Error"));
    EXPECT_EQ(scene.roulette().idSaveItems, 3);
    EXPECT_EQ(scene.roulette().idItems, kBow);
    EXPECT_EQ(scene.Inventory(), kThree) << "the item stays owned until the spin";
    // The bet page is hidden, so its list is gone.
    EXPECT_EQ(scene.At(S::kList).childCount(), 0u);
}

TEST(RouletteBet, OneColorIsMarkedAtATime) {
    RouletteScene scene(kThree);
    scene.Show();
    scene.Tap(S::kColors + "ColorRed");
    EXPECT_TRUE(scene.Marked(S::kColors + "ColorRed"));
    scene.Tap(S::kColors + "ColorGreen");
    EXPECT_FALSE(scene.Marked(S::kColors + "ColorRed"));
    EXPECT_TRUE(scene.Marked(S::kColors + "ColorGreen"));
    scene.Tap(S::kColors + "ColorGreen");
    EXPECT_TRUE(scene.Marked(S::kColors + "ColorGreen")) << "choosing it again keeps it";
    EXPECT_EQ(scene.roulette().choiceColor.get(), &scene.At(S::kColors + "ColorGreen"));
}

TEST(RouletteBet, AnItemTapClicksAndMarksTheButtonItPasses) {
    RouletteScene scene(kThree);
    scene.Show();
    scene.TapItem(0);
    EXPECT_TRUE(scene.ItemMarked(0));
    EXPECT_EQ(scene.audio().played().back().object, "CategoriesSystems");
    // Rate hands on the object it is given, not the one whose Drop runs it.
    scene.ItemButton(0).GetComponent<DropButton>()->Rate(&scene.ItemButton(2));
    EXPECT_EQ(scene.roulette().choiceDrop.get(), &scene.ItemButton(2));
    EXPECT_FALSE(scene.ItemMarked(0));
    EXPECT_TRUE(scene.ItemMarked(2));
}

struct ListCase {
    int entries;
    float height;
};

class RouletteList : public ::testing::TestWithParam<ListCase> {};

TEST_P(RouletteList, OneButtonPerEntryAndARowForEveryThird) {
    std::vector<Owned> owned;
    for (int k = 0; k < GetParam().entries; ++k) owned.push_back({2 + k, k % 4});
    RouletteScene scene(owned);
    scene.Show();
    Object& list = scene.At(S::kList);
    ASSERT_EQ(list.childCount(), owned.size());
    for (std::size_t k = 0; k < owned.size(); ++k) {
        const Drop& drop = *list.child(k).GetComponent<Drop>();
        EXPECT_EQ(drop.idSaveItems, owned[k].id);
        EXPECT_EQ(drop.idItems, owned[k].idItems);
        EXPECT_FALSE(list.child(k).Find("True")->activeSelf());
    }
    EXPECT_EQ(list.rect().sizeDelta.y, GetParam().height);

    // Hiding the bet page empties the list back to the height of an empty one.
    scene.Hide();
    scene.game.Frames(1);
    EXPECT_EQ(list.childCount(), 0u);
    EXPECT_EQ(list.rect().sizeDelta.y, 240);
}

INSTANTIATE_TEST_SUITE_P(Cases, RouletteList,
                         ::testing::Values(ListCase{0, 240}, ListCase{2, 240}, ListCase{6, 700},
                                           ListCase{7, 700}),
                         [](const auto& test) { return std::to_string(test.param.entries) + "Entries"; });

TEST(RouletteBet, NoInventoryFileLeavesTheListEmpty) {
    RouletteScene scene;
    scene.Show();
    EXPECT_EQ(scene.At(S::kList).childCount(), 0u);
}

// Back on the bet page within the same visit, the chosen button is gone with the old list:
// the colour is still chosen and marked, but a bet asks for an item again.
TEST(RouletteBet, BackOnTheBetPageTheItemMustBeChosenAgain) {
    RouletteScene scene(kThree);
    scene.Show();
    scene.Bet("ColorRed", 0);
    scene.At(S::kWheelPage).SetActive(false);
    scene.At(S::kPage + "/Choice").SetActive(true);
    scene.game.Frames(1);
    EXPECT_EQ(scene.At(S::kList).childCount(), 3u);
    scene.Tap(S::kPage + "/Choice/Bet");
    EXPECT_EQ(scene.Label(S::kPage + "/Error/Panel/Text").text, "select an item rates");
    EXPECT_TRUE(scene.Marked(S::kColors + "ColorRed"));
}

TEST(RouletteBet, LeavingThePageForgetsTheBet) {
    RouletteScene scene(kThree);
    scene.Show();
    scene.Bet("ColorGreen", 2);
    scene.Hide();
    EXPECT_TRUE(scene.At(S::kPage + "/Choice").activeSelf());
    EXPECT_FALSE(scene.At(S::kWheelPage).activeSelf());
    EXPECT_FALSE(scene.At(S::kPage + "/Error").activeSelf());
    EXPECT_FALSE(scene.Marked(S::kColors + "ColorGreen"));
    EXPECT_FALSE(scene.roulette().choiceColor);
    EXPECT_FALSE(scene.roulette().choiceDrop);
    EXPECT_EQ(scene.roulette().idItems, 0);
    EXPECT_EQ(scene.roulette().idSaveItems, 0);
}

}  // namespace
}  // namespace lootline::testing
