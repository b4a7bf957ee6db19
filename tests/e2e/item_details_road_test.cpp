// What the shipped game tells about an item before the player commits to it, played as a player
// plays it: the case contents with each item's chance and price under its picture and its
// details at a tap, the price on OPEN, the cue under the contents, and the inventory's sale
// window naming what it sells.

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "case_opening/case_bttn.h"
#include "engine/layout/scroll_rect.h"
#include "game_common/palette.h"
#include "game_common/scene_lookup.h"
#include "platform/preferences.h"
#include "platform/widgets.h"
#include "player_data/drop.h"
#include "player_data/items.h"
#include "support/run_game.h"
#include "support/shipped_paths.h"
#include "support/shipped_player.h"
#include "support/temp_dir.h"

namespace lootline::testing {
namespace {

const std::string kPanel = "Canvas/Center/PanelOpenCase";
const std::string kContents = kPanel + "/ContentCase/Viewport/Content";
const std::string kInfo = kPanel + "/ItemInfo";

struct Language {
    SystemLanguageKind device;
    bool russian;
    std::string price, chance;
};

const Language kLanguages[] = {
    {SystemLanguageKind::Other, false, "Price: ", "Chance in this case: "},
    {SystemLanguageKind::Russian, true, "Цена: ", "Шанс в этом кейсе: "},
};

class Player : public ShippedPlayer {
public:
    using ShippedPlayer::ShippedPlayer;
    // A player who already owns these items.
    Player(SystemLanguageKind device, const std::vector<std::int32_t>& owned) {
        LaunchOwning(device, 1, owned);
    }

    void Tap(const std::string& path) {
        ShippedPlayer::Tap(path);
        game.Frames(1);
    }
    // A tap on an object found by its place rather than its path, as the runner's #N finds it.
    void Press(Object& button) {
        ASSERT_TRUE(button.activeInHierarchy()) << button.name();
        ASSERT_TRUE(button.GetComponent<Button>()->interactable) << button.name();
        game.world->Press(*button.GetComponent<Button>());
        game.Frames(1);
    }
    void OpenTheFirstCase() {
        Tap("Canvas/Center/Cases/List/Case1");
        game.Frames(1);
    }
};

// Every picture of the first case, tapped in turn: its window names the item it shows, with
// the price and the chance that stand under the picture; CLOSE and a tap beside the window
// close it.
TEST(ItemDetailsRoad, ATappedPictureOfTheContentsShowsTheItemsNameRarityPriceAndChance) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.price);
        Player player(language.device, 1);
        player.OpenTheFirstCase();
        const CaseBttn& shown = *player.At("Canvas/Center/Cases/List/Case1").GetComponent<CaseBttn>();
        EXPECT_EQ(player.TextAt(kPanel + "/CaseOpner/Open/Price"), std::to_string(shown.pricentCase) + " p");
        ASSERT_EQ(player.At(kContents).childCount(), shown.itemsCase.size());
        for (std::size_t i = 0; i < shown.itemsCase.size(); ++i) {
            Object& picture = player.At(kContents).child(i);
            SCOPED_TRACE(i);
            const ItemsParanetrs& item = player.Catalogue(shown.itemsCase[i]);
            const std::string price = std::to_string(item.itemsPricent) + " p";
            EXPECT_EQ(ChildAt(picture, "Price").GetComponent<Text>()->text, price);
            const std::string chance = ChildAt(picture, "Chance").GetComponent<Text>()->text;
            EXPECT_FALSE(chance.empty());

            player.Press(picture);
            ASSERT_TRUE(player.Shown(kInfo));
            EXPECT_EQ(player.At(kInfo + "/Panel/Slot/Picture").GetComponent<Image>()->sprite, item.items);
            EXPECT_EQ(player.TextAt(kInfo + "/Panel/Name"), ItemName(item, language.russian));
            EXPECT_EQ(player.TextAt(kInfo + "/Panel/Rarity"), RarityTitle(item.color, language.russian));
            EXPECT_EQ(player.At(kInfo + "/Panel/Rarity").GetComponent<Text>()->color,
                      kRarityTextColors.at(static_cast<std::size_t>(item.color) - 1));
            EXPECT_EQ(player.TextAt(kInfo + "/Panel/Price"), language.price + price);
            // The case lists each item once, so the item's chance is its place's.
            EXPECT_EQ(player.TextAt(kInfo + "/Panel/Chance"), language.chance + chance);
            player.Tap(i % 2 == 0 ? kInfo + "/Panel/Close" : kInfo);
            EXPECT_FALSE(player.Shown(kInfo));
        }

        // However the panel is left, the window is gone when the case is opened again.
        player.Tap(kContents + "/CaseDrop");
        player.Tap(kPanel + "/Back");
        player.OpenTheFirstCase();
        EXPECT_TRUE(player.Shown(kPanel));
        EXPECT_FALSE(player.Shown(kInfo));
    }
}

// The chevron under the contents says there is more below until the list's foot is in view.
TEST(ItemDetailsRoad, TheCueUnderTheContentsHidesAtTheirFoot) {
    Player player(SystemLanguageKind::Other, 1);
    player.OpenTheFirstCase();
    const std::string cue = kPanel + "/ContentCase/ScrollHint";
    auto& scroll = *player.At(kPanel + "/ContentCase").GetComponent<engine::ScrollRect>();
    EXPECT_TRUE(player.Shown(cue));
    const struct {
        float by;
        bool shown;
    } drags[] = {{100, true}, {100000, false}, {-60, true}, {100000, false}, {-100000, true}};
    for (const auto& drag : drags) {
        scroll.ScrollBy({0, drag.by});
        player.game.Frames(2);
        EXPECT_EQ(player.Shown(cue), drag.shown) << drag.by;
    }
}

TEST(ItemDetailsRoad, TheSaleWindowNamesTheItemAndItsRarity) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.price);
        constexpr std::int32_t kRelic = 56;
        Player player(language.device, {20, kRelic});
        player.Tap("Canvas/NavBar/Inventory");
        player.Tap("Canvas/Center/Inventory/List/Content/InvItem#2");
        const std::string window = "Canvas/Center/Inventory/List/ToSellDrop/Image";
        ASSERT_TRUE(player.Shown(window));
        const ItemsParanetrs& relic = player.Catalogue(kRelic);
        EXPECT_EQ(player.TextAt(window + "/Name"), ItemName(relic, language.russian));
        EXPECT_EQ(player.TextAt(window + "/Rarity"), language.russian ? "Легендарный" : "Legendary");
        EXPECT_EQ(player.TextAt(window + "/Sell/Text"), (language.russian ? "продать за " : "sell for ") +
                                                            std::to_string(relic.itemsPricent) + " p");
    }
}

// The pictures' script passes on the player it was written for, in either language.
TEST(ItemDetailsScript, PlaysHeadlessInBothLanguages) {
    std::ifstream file(kItemDetailsScript);
    const std::string steps{std::istreambuf_iterator<char>(file), {}};
    ASSERT_FALSE(steps.empty());
    for (const std::string language : {"EN", "RU"}) {
        TempDir data;
        const Finished restored =
            RunGame("import '" + std::string(kMinigamesDemoSave) + "' --data-dir '" + data.str() + "'");
        ASSERT_EQ(restored.exitCode, 0) << restored.output;
        const std::string script = (data / "pictures.txt").string();
        WriteText(script, "set pref Language string " + language + "\n" + steps);
        const Finished run = RunGame("--headless --script '" + script + "' --data-dir '" + data.str() + "'");
        EXPECT_EQ(run.exitCode, 0) << language << ": " << run.output;
    }
}

}  // namespace
}  // namespace lootline::testing
