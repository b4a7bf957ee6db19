// Contracts and crafting in the shipped game, played as a player plays them: the navigation
// bar, the games page, taps on what is shown and can be pressed, and checks on what the
// screen, the store and the inventory file show, also after coming back to the game.

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/headless/headless_host.h"
#include "engine/runner/script_host.h"
#include "engine/services/log_level.h"
#include "engine/services/seeded_random.h"
#include "minigames/contracts.h"
#include "minigames/systems_craft.h"
#include "platform/preferences.h"
#include "platform/widgets.h"
#include "player_data/drop.h"
#include "player_data/items.h"
#include "player_data/player_data_fixture.h"
#include "support/run_game.h"
#include "support/shipped_paths.h"
#include "support/shipped_player.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

const std::string kContracts = "Canvas/Center/MiniGamesContracts";
const std::string kCraft = "Canvas/Center/MiniGamesCraft";

using Entries = InventoryEntries;

struct Language {
    SystemLanguageKind device;
    std::string balance;
    std::string amount;
    std::string chance;
    bool russian;
};

const Language kLanguages[] = {
    {SystemLanguageKind::Other, "BALANCE: ", "contract amount: ", "chance to get the item: ", false},
    {SystemLanguageKind::Russian, "БАЛАНС: ", "сумма контракта: ", "шанс получить предмет: ", true},
};

// A player of the shipped game who already owns some items, with the seed the test chose.
class Player : public ShippedPlayer {
public:
    Player(SystemLanguageKind device, std::uint32_t seed, const std::vector<std::int32_t>& owned) {
        WriteText(game.dataDir() + "/Date.xml", InventoryText(OwnedItems(owned)));
        game.services.prefs->SetInt("id", static_cast<std::int32_t>(owned.size()) + 1);
        Launch(device, seed);
    }

    // A tap as the script runner makes it, and the frame after it.
    void Tap(const std::string& path) {
        ShippedPlayer::Tap(path);
        game.Frames(1);
    }
    // A tap on the `index`th button of a list, whose buttons all share their template's name.
    void TapItem(const std::string& list, std::size_t index) {
        Object& button = At(list).child(index);
        ASSERT_TRUE(button.activeInHierarchy()) << list << " " << index;
        ASSERT_TRUE(button.GetComponent<Button>()->interactable);
        game.world->Press(*button.GetComponent<Button>());
        game.Frames(1);
    }

    // The buttons of a list, as (save id, item index) in list order.
    Entries Listed(const std::string& list) {
        Entries shown;
        Object& content = At(list);
        for (std::size_t i = 0; i < content.childCount(); ++i) {
            const Drop& drop = *content.child(i).GetComponent<Drop>();
            shown.emplace_back(drop.idSaveItems, drop.idItems);
        }
        return shown;
    }
    Entries File() { return InventoryFileEntries(game.dataDir()); }
};

TEST(MinigamesRoad, AContractTradesThreeItemsForOneNearTheirTotal) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.balance);
        // 500 + 565 + 255 = 1320: the new item costs 661 to 1320, or 1321 to 1980.
        Player player(language.device, 1, {35, 36, 30, 20, 22});
        const std::string balance = language.balance + "4000 p";
        player.Tap("Canvas/NavBar/Games");
        player.Tap("Canvas/Center/Games/Contracts");
        const std::string list = kContracts + "/List/Content";
        ASSERT_EQ(player.Listed(list), (Entries{{2, 35}, {3, 36}, {4, 30}, {5, 20}, {6, 22}}));
        EXPECT_EQ(player.TextAt(kContracts + "/Controls/Amount"), language.amount + "0 р.");
        // Each item's price stands under its picture, drawn by its button.
        for (std::size_t i = 0; i < 5; ++i) {
            const Object& button = player.At(list).child(i);
            EXPECT_EQ(
                button.GetComponent<Text>()->text,
                std::to_string(player.Catalogue(button.GetComponent<Drop>()->idItems).itemsPricent) + " p");
        }
        for (std::size_t i = 0; i < 3; ++i) player.TapItem(list, i);
        EXPECT_EQ(player.TextAt(kContracts + "/Controls/Amount"), language.amount + "1320 р.");

        player.Tap(kContracts + "/Controls/Go");
        const Entries after = player.File();
        ASSERT_EQ(after.size(), 3u);
        EXPECT_EQ(after[0], (std::pair{5, 20}));
        EXPECT_EQ(after[1], (std::pair{6, 22}));
        EXPECT_EQ(after[2].first, 7);
        const ItemsParanetrs& won = player.Catalogue(after[2].second);
        EXPECT_GT(won.itemsPricent, 660);
        EXPECT_LE(won.itemsPricent, 1980);
        EXPECT_TRUE(player.Shown(kContracts + "/WinDrop"));
        EXPECT_FALSE(player.Shown(kContracts + "/Controls/Go"));
        EXPECT_EQ(player.At(kContracts + "/WinDrop/Viewport/Content/Drop/Drop").GetComponent<Image>()->sprite,
                  won.items);
        EXPECT_EQ(player.TextAt(kContracts + "/WinDrop/Name"), ItemName(won, language.russian));
        EXPECT_EQ(player.TextAt(kContracts + "/WinDrop/Rarity"), RarityTitle(won.color, language.russian));
        // The list gave way to the win (and was emptied behind it): it is not an empty list to
        // be explained.
        player.game.Frames(2);
        EXPECT_FALSE(player.Shown(kContracts + "/Empty"));
        EXPECT_EQ(player.TextAt("Canvas/Toast/Text"), (language.russian ? "Контракт: " : "Contract: ") +
                                                          ItemName(won, language.russian) + ", " +
                                                          std::to_string(won.itemsPricent) + " p");
        EXPECT_EQ(player.TextAt("Canvas/Balance"), balance);

        // Another contract: the page opens again with what is owned now, nothing marked.
        player.Tap(kContracts + "/WinBack/Again");
        EXPECT_EQ(player.Listed(list), after);
        EXPECT_EQ(player.TextAt(kContracts + "/Controls/Amount"), language.amount + "0 р.");
        EXPECT_TRUE(player.Shown(kContracts + "/Controls/Go"));

        player.Restart();
        EXPECT_EQ(player.File(), after);
        EXPECT_EQ(player.TextAt("Canvas/Balance"), balance);
        player.Tap("Canvas/NavBar/Games");
        player.Tap("Canvas/Center/Games/Contracts");
        EXPECT_EQ(player.Listed(list), after);
        EXPECT_EQ(player.game.platform().prefs.GetInt("id"), 7);
    }
}

TEST(MinigamesRoad, TooFewItemsShowTheirMessageUntilClosed) {
    for (const Language& language : kLanguages) {
        Player player(language.device, 1, {35, 36});
        player.Tap("Canvas/NavBar/Games");
        player.Tap("Canvas/Center/Games/Contracts");
        player.TapItem(kContracts + "/List/Content", 0);
        player.Tap(kContracts + "/Controls/Go");
        EXPECT_TRUE(player.Shown(kContracts + "/Eror/Panel/TextEror1"));
        EXPECT_EQ(player.TextAt(kContracts + "/Eror/Panel/TextEror1"),
                  language.russian ? "Отметьте не меньше трёх предметов." : "Mark at least three items.");
        player.Tap(kContracts + "/Eror/Panel/Ok");
        EXPECT_FALSE(player.Shown(kContracts + "/Eror"));
        EXPECT_FALSE(player.At(kContracts + "/Eror/Panel/TextEror1").activeSelf());
        EXPECT_EQ(player.File().size(), 2u);
    }
}

// Tap by tap, the line under the amount names what a trade would be refused for, before the
// player asks for it: too few items, then too small an amount; a TRADE then gets that refusal.
TEST(MinigamesRoad, TheContractSaysWhatItsMarksLackBeforeATrade) {
    struct Step {
        std::size_t tap;  // the list button tapped first
        std::string english, russian;
    };
    // 80, 90, 100 and 500: three make 270, four 770.
    const Step steps[] = {
        {5, "Mark 3 more items to trade", "Отметьте ещё предметов: 3 (нужно от трёх)"},
        {0, "Mark 2 more items to trade", "Отметьте ещё предметов: 2 (нужно от трёх)"},
        {1, "Mark 1 more item to trade", "Отметьте ещё предметов: 1 (нужно от трёх)"},
        {2, "At least 501 р. is needed: 231 р. more", "Нужно не меньше 501 р.: ещё 231 р."},
        {3, "Ready to trade", "Можно обменять"},
        {3, "At least 501 р. is needed: 231 р. more", "Нужно не меньше 501 р.: ещё 231 р."},
    };
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.balance);
        Player player(language.device, 1, {20, 21, 22, 35});
        player.Tap("Canvas/NavBar/Games");
        player.Tap("Canvas/Center/Games/Contracts");
        for (const Step& step : steps) {
            if (step.tap < 4) player.TapItem(kContracts + "/List/Content", step.tap);
            player.game.Frames(1);
            EXPECT_EQ(player.TextAt(kContracts + "/Controls/Need"),
                      language.russian ? step.russian : step.english);
        }
        player.Tap(kContracts + "/Controls/Go");
        EXPECT_TRUE(player.Shown(kContracts + "/Eror/Panel/TextEror2"));
        EXPECT_EQ(player.File().size(), 4u);
    }
}

// Three items of 60000 together: nothing in the catalogue costs more than 90000, on either
// side, so the trade is refused whatever the draw, and nothing is spent.
TEST(MinigamesRoad, AContractWithNoItemInItsPriceRangeSpendsNothing) {
    for (const Language& language : kLanguages) {
        Player player(language.device, 1, {61, 61, 61});
        player.Tap("Canvas/NavBar/Games");
        player.Tap("Canvas/Center/Games/Contracts");
        const Entries before = player.File();
        for (std::size_t i = 0; i < 3; ++i) player.TapItem(kContracts + "/List/Content", i);
        player.Tap(kContracts + "/Controls/Go");
        EXPECT_EQ(player.File(), before);
        EXPECT_TRUE(player.Shown(kContracts + "/Eror/Panel/TextEror3"));
        EXPECT_EQ(
            player.TextAt(kContracts + "/Eror/Panel/TextEror3"),
            language.russian
                ? "Ни один предмет не попал в этот диапазон цен. Попробуйте ещё раз или отметьте другие."
                : "No item lies in this price range. Try again, or mark other items.");
        EXPECT_TRUE(player.game.log().Contains(engine::LogLevel::Warning, "contract of 180000 on the"));
        player.Tap(kContracts + "/Eror/Panel/Ok");
        EXPECT_FALSE(player.Shown(kContracts + "/Eror"));
        EXPECT_TRUE(player.Shown(kContracts + "/Controls/Go"));
    }
}

// Five items worth 600 for the astral compass of 1200: a chance of 50 in 100. The test plays
// seeds from 1 until it has seen a craft succeed and one fail.
TEST(MinigamesRoad, ACraftSucceedsOrGivesOneItemBack) {
    const std::vector<std::int32_t> five = {20, 22, 25, 28, 20};
    constexpr std::int32_t kCompass = 42;
    constexpr std::int32_t kSpare = 33;
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.balance);
        bool succeeded = false, failed = false;
        for (std::uint32_t seed = 1; seed < 40 && !(succeeded && failed); ++seed) {
            SCOPED_TRACE(seed);
            std::vector<std::int32_t> owned = five;
            owned.push_back(kSpare);
            Player player(language.device, seed, owned);
            player.Tap("Canvas/NavBar/Games");
            player.Tap("Canvas/Center/Games/Craft");
            player.Tap(kCraft + "/ItemsCraft/Recipes/Recipe42");
            ASSERT_TRUE(player.Shown(kCraft + "/PanelCrafting"));
            ASSERT_FALSE(player.Shown(kCraft + "/ItemsCraft"));
            const std::string list = kCraft + "/PanelCrafting/List/Content";
            ASSERT_EQ(player.Listed(list).size(), 6u);
            for (std::size_t i = 0; i < 5; ++i) player.TapItem(list, i);
            EXPECT_EQ(player.TextAt(kCraft + "/PanelCrafting/Percent"), language.chance + "50%");
            EXPECT_EQ(player.At(kCraft + "/PanelCrafting/Slots/Slot2/Item").GetComponent<Image>()->sprite,
                      player.Catalogue(25).items);

            player.Tap(kCraft + "/PanelCrafting/Go");
            ASSERT_TRUE(player.Shown(kCraft + "/PanelCraftingResult"));
            const SystemsCraft& crafting = *player.At(kCraft).GetComponent<SystemsCraft>();
            const std::string message = player.TextAt(kCraft + "/PanelCraftingResult/Items/PricentText");
            auto byLanguage = [&](const LangText& t) { return language.russian ? t.ru : t.en; };
            const Image& picture =
                *player.At(kCraft + "/PanelCraftingResult/WinDrop/Viewport/Content/Drop/Drop")
                     .GetComponent<Image>();
            const Entries after = player.File();
            if (message == byLanguage(crafting.messagesWinEnaOver.at(0))) {
                succeeded = true;
                EXPECT_EQ(after, (Entries{{7, kSpare}, {8, kCompass}}));
                EXPECT_EQ(picture.sprite, player.Catalogue(kCompass).items);
                const ItemsParanetrs& compass = player.Catalogue(kCompass);
                EXPECT_EQ(player.TextAt(kCraft + "/PanelCraftingResult/Name"),
                          ItemName(compass, language.russian));
                EXPECT_EQ(player.TextAt(kCraft + "/PanelCraftingResult/Rarity"),
                          RarityTitle(compass.color, language.russian));
                EXPECT_EQ(player.TextAt("Canvas/Toast/Text"),
                          (language.russian ? "Крафт удался: " : "Crafted: ") +
                              ItemName(compass, language.russian) + ", " +
                              std::to_string(compass.itemsPricent) + " p");
            } else {
                failed = true;
                EXPECT_EQ(message, byLanguage(crafting.messagesWinEnaOver.at(1)));
                ASSERT_EQ(after.size(), 2u);
                const std::int32_t kept = after[0].first - 2;  // the slot whose item came back
                EXPECT_GE(kept, 0);
                EXPECT_LT(kept, 4);
                EXPECT_EQ(after[0].second, five.at(static_cast<std::size_t>(kept)));
                EXPECT_EQ(after[1], (std::pair{7, kSpare}));
                EXPECT_EQ(picture.sprite, player.Catalogue(after[0].second).items);
                const ItemsParanetrs& back = player.Catalogue(after[0].second);
                EXPECT_EQ(player.TextAt(kCraft + "/PanelCraftingResult/Name"),
                          ItemName(back, language.russian));
                EXPECT_EQ(player.TextAt("Canvas/Toast/Text"),
                          (language.russian ? "Крафт не удался, вернулся предмет " : "Craft failed, back: ") +
                              ItemName(back, language.russian) + ", " + std::to_string(back.itemsPricent) +
                              " p");
            }
            EXPECT_EQ(player.TextAt("Canvas/Balance"), language.balance + "4000 p");

            // Crafting again opens the recipes, with the slots empty.
            player.Tap(kCraft + "/PanelCraftingResult/Again");
            EXPECT_TRUE(player.Shown(kCraft + "/ItemsCraft"));
            for (const ObjectRef& slot : crafting.dropCraft) EXPECT_FALSE(slot);

            player.Restart();
            EXPECT_EQ(player.File(), after);
            EXPECT_EQ(player.TextAt("Canvas/Balance"), language.balance + "4000 p");
            player.Tap("Canvas/NavBar/Games");
            player.Tap("Canvas/Center/Games/Craft");
            player.Tap(kCraft + "/ItemsCraft/Recipes/Recipe42");
            EXPECT_EQ(player.Listed(list), after);
        }
        EXPECT_TRUE(succeeded);
        EXPECT_TRUE(failed);
    }
}

// Items worth more than the astral compass of 1200 they would make: the page says so while
// they are in the slots, and not before or after.
TEST(MinigamesRoad, CraftingWarnsWhenTheItemsAreWorthMoreThanTheTarget) {
    struct Step {
        std::size_t tap;
        std::int32_t total;  // 0: no warning
    };
    // 80, 100, 565 and 2000, the last tapped twice.
    const Step steps[] = {{0, 0}, {1, 0}, {2, 0}, {3, 2745}, {3, 0}};
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.balance);
        Player player(language.device, 1, {20, 22, 36, 46});
        player.Tap("Canvas/NavBar/Games");
        player.Tap("Canvas/Center/Games/Craft");
        player.Tap(kCraft + "/ItemsCraft/Recipes/Recipe42");
        for (const Step& step : steps) {
            player.TapItem(kCraft + "/PanelCrafting/List/Content", step.tap);
            player.game.Frames(1);
            const std::string total = std::to_string(step.total);
            const std::string warning =
                step.total == 0 ? ""
                : language.russian
                    ? "Вместе " + total + " р. — дороже цели (1200 р.): даже удача в убыток"
                    : "Worth " + total +
                          " р. in all, more than the 1200 р. target: even a success loses value";
            EXPECT_EQ(player.TextAt(kCraft + "/PanelCrafting/Warning"), warning) << step.tap;
        }
    }
}

TEST(MinigamesRoad, TheGamesPageReachesAllThreePagesInBothLanguages) {
    for (const Language& language : kLanguages) {
        Player player(language.device, 1, {});
        player.Tap("Canvas/NavBar/Games");
        EXPECT_EQ(player.TextAt("Canvas/Title"), language.russian ? "МИНИ-ИГРЫ" : "MINI-GAMES");
        const std::pair<const char*, std::pair<const char*, const char*>> cards[] = {
            {"Contracts", {"MiniGamesContracts", language.russian ? "КОНТРАКТЫ" : "CONTRACTS"}},
            {"Craft", {"MiniGamesCraft", language.russian ? "КРАФТ" : "CRAFTING"}},
            {"Roulette", {"MiniGamesRoulette", language.russian ? "РУЛЕТКА" : "ROULETTE"}},
        };
        EXPECT_TRUE(player.At(kContracts).GetComponent<Contracts>());
        EXPECT_TRUE(player.At(kCraft).GetComponent<SystemsCraft>());
        for (const auto& [card, page] : cards) {
            player.Tap(std::string("Canvas/Center/Games/") + card);
            EXPECT_TRUE(player.Shown(std::string("Canvas/Center/") + page.first));
            EXPECT_FALSE(player.Shown("Canvas/Center/Games"));
            EXPECT_EQ(player.TextAt("Canvas/Title"), page.second);
            player.Tap("Canvas/NavBar/Games");
        }
    }
}

// What `make run` does after the first demo, headless: the demo player is restored, then the
// contract, the craft and a spin of the roulette are played.
TEST(MinigamesRoad, TheMinigamesDemoPlaysHeadlessThroughTheGame) {
    TempDir data;
    const Finished restored =
        RunGame("import '" + std::string(kMinigamesDemoSave) + "' --data-dir '" + data.str() + "'");
    ASSERT_EQ(restored.exitCode, 0) << restored.output;
    const Finished run = RunGame("--headless --script '" + std::string(kMinigamesDemoScript) +
                                 "' --data-dir '" + data.str() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Save ids 2 to 4 were traded for 10, and 5 to 9 crafted: the target, 11, or one of the
    // first four slots given back. The first of the two left was then staked at the roulette.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((data / "Date.xml").c_str()));
    std::vector<std::int32_t> ids;
    for (pugi::xml_node e : doc.child("root").children("InventoryDrop"))
        ids.push_back(e.attribute("id").as_int());
    EXPECT_TRUE(ids == (std::vector<std::int32_t>{11}) || ids == (std::vector<std::int32_t>{10}))
        << ::testing::PrintToString(ids);
}

}  // namespace
}  // namespace lootline::testing
