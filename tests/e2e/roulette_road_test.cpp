// The roulette of the shipped game, played as a player plays it: an item won from a case and
// kept, the colour and the item chosen on the bet page, the spin watched to its stop; then the
// screen, the store and the inventory file, and the same after a restart.

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/headless/headless_host.h"
#include "engine/runner/script.h"
#include "engine/runner/script_host.h"
#include "engine/runner/script_runner.h"
#include "engine/services/seeded_random.h"
#include "minigames/arrow.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/widgets.h"
#include "player_data/drop.h"
#include "player_data/items.h"
#include "player_data/player_data_fixture.h"
#include "support/shipped_player.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

const std::string kPanel = "Canvas/Center/PanelOpenCase";
const std::string kPage = "Canvas/Center/MiniGamesRoulette";
const std::string kWheelPage = kPage + "/Roulette";
const std::string kNavBar[] = {"Canvas/NavBar/Cases", "Canvas/NavBar/Inventory", "Canvas/NavBar/Games",
                               "Canvas/NavBar/Menu"};

struct Language {
    SystemLanguageKind device;
    std::string balance, win, credit, loss, redOdds;
    bool russian;
};

const Language kLanguages[] = {
    {SystemLanguageKind::Other, "BALANCE: ", "you win", "you enrolled ", "you lost", "49.5% · pays ×2",
     false},
    {SystemLanguageKind::Russian, "БАЛАНС: ", "вы выиграли", "вам зачислено ", "вы проиграли",
     "49,5% · выплата ×2", true},
};

// The wheel page's line of what a bet on red put at stake, and a loss's line of what it took.
std::string StakeOnRed(const ItemsParanetrs& item, bool russian) {
    const std::string price = std::to_string(item.itemsPricent) + " p";
    return russian ? "Ставка: «" + ItemName(item, true) + "», " + price + ", на КРАСНОЕ"
                   : "Stake: " + ItemName(item, false) + ", " + price + ", on RED";
}
std::string Lost(const ItemsParanetrs& item, bool russian) {
    return russian ? "Предмет «" + ItemName(item, true) + "» потерян"
                   : "Your " + ItemName(item, false) + " is gone";
}

// The shipped scene on the headless backend, with a device in the given language and a seed.
class Player : public ShippedPlayer {
public:
    using ShippedPlayer::ShippedPlayer;

    // Frames until the object shows, at most `seconds` of game time.
    bool Until(const std::string& path, int seconds) {
        for (int frame = 0; frame < seconds * 60 && !Shown(path); ++frame) game.Frames(1);
        return Shown(path);
    }

    // The first case bought and its item kept: returns its item index.
    std::int32_t KeepAnItem() {
        if (!Shown(kPanel)) Tap("Canvas/Center/Cases/List/Case1");
        Tap(kPanel + "/CaseOpner/Open");
        if (!Until(kPanel + "/Keep", 20)) throw std::runtime_error("the strip did not stop");
        Tap(kPanel + "/Keep");
        game.Frames(1);
        return Inventory().back();
    }

    void OpenTheBetPage() {
        Tap("Canvas/NavBar/Games");
        Tap("Canvas/Center/Games/Roulette");
        game.Frames(1);
    }

    // The item indices of the inventory file, in file order.
    std::vector<std::int32_t> Inventory() {
        std::vector<std::int32_t> items;
        for (const auto& [id, idItems] : InventoryFileEntries(game.dataDir())) items.push_back(idItems);
        return items;
    }
};

// One item won and staked on red, the spin watched to its end, every outcome checked; whether
// red came up.
bool PlayASpinOnRed(const Language& language, std::uint32_t seed) {
    Player player(language.device, seed);
    const std::int32_t item = player.KeepAnItem();
    const std::int32_t price = FindCatalogue(player.game.platform()).At(item).itemsPricent;
    const std::string balance = player.TextAt("Canvas/Balance");
    const std::int32_t xp = player.prefs().GetInt("xp");

    player.OpenTheBetPage();
    EXPECT_EQ(player.TextAt(kPage + "/Choice/Colors/ColorRed/Odds"), language.redOdds);
    player.Tap(kPage + "/Choice/Colors/ColorRed");
    player.Tap(kPage + "/Choice/ChoiceDrop/Viewport/Content/RouletteItem");
    player.Tap(kPage + "/Choice/Bet");
    player.game.Frames(1);
    const ItemsParanetrs& staked = FindCatalogue(player.game.platform()).At(item);
    EXPECT_EQ(player.TextAt(kWheelPage + "/Stake"), StakeOnRed(staked, language.russian));
    player.Tap(kWheelPage + "/Spin");

    // Spent at once; the page cannot be left while the wheel turns.
    EXPECT_TRUE(player.Inventory().empty());
    EXPECT_EQ(player.prefs().GetInt("OpenRouletteInt"), 1);
    EXPECT_GE(player.prefs().GetInt("xp"), xp + 1);
    EXPECT_LE(player.prefs().GetInt("xp"), xp + 19);
    player.game.Frames(60);
    for (const std::string& leave : kNavBar) EXPECT_FALSE(player.Interactable(leave)) << leave;
    EXPECT_FALSE(player.Interactable(kWheelPage + "/Back"));
    EXPECT_FALSE(player.Interactable(kWheelPage + "/Close"));

    EXPECT_TRUE(player.Until(kWheelPage + "/Again", 20)) << "the wheel did not stop";
    const Arrow& pointer = *player.At(kWheelPage + "/Pointer").GetComponent<Arrow>();
    const std::string landed = pointer.color ? pointer.color->name() : "";
    const Collider2D* under =
        player.game.platform().physics.OverlapPoint(pointer.gameObject().worldPosition());
    EXPECT_TRUE(under && under->gameObject().name() == landed)
        << "the tip shows the sector that settled: " << landed;
    const bool won = landed == "ColorRed";
    const std::int32_t coins = std::stoi(balance.substr(language.balance.size())) + (won ? 2 * price : 0);
    const std::string after = language.balance + std::to_string(coins) + " p";
    EXPECT_EQ(player.TextAt(kWheelPage + "/Headline"), won ? language.win : language.loss);
    EXPECT_EQ(player.Shown(kWheelPage + "/Credit"), won);
    // A loss names what it took, where a win's credit line would stand.
    EXPECT_EQ(player.Shown(kWheelPage + "/Headline/Lost"), !won);
    if (!won) {
        EXPECT_EQ(player.TextAt(kWheelPage + "/Headline/Lost"), Lost(staked, language.russian));
    }
    EXPECT_EQ(player.TextAt(kWheelPage + "/Stake"), StakeOnRed(staked, language.russian));
    if (won) {
        EXPECT_EQ(player.TextAt(kWheelPage + "/Credit"), language.credit + std::to_string(2 * price) + " р");
    }
    EXPECT_EQ(player.TextAt("Canvas/Balance"), after);
    for (const std::string& leave : kNavBar) EXPECT_TRUE(player.Interactable(leave)) << leave;

    const std::int32_t xpAfter = player.prefs().GetInt("xp");
    player.game.Restart();
    player.game.Frames(1);
    EXPECT_EQ(player.TextAt("Canvas/Balance"), after);
    EXPECT_TRUE(player.Inventory().empty());
    EXPECT_EQ(player.prefs().GetInt("OpenRouletteInt"), 1);
    EXPECT_EQ(player.prefs().GetInt("xp"), xpAfter);
    return won;
}

// Seeds are tried in turn until one spin has won and one has lost, in each language.
TEST(RouletteRoad, ASpinThatWinsAndOneThatLosesInBothLanguages) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.balance);
        bool sawWin = false, sawLoss = false;
        for (std::uint32_t seed = 1; seed <= 12 && !(sawWin && sawLoss) && !HasFailure(); ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            if (PlayASpinOnRed(language, seed)) {
                sawWin = true;
            } else {
                sawLoss = true;
            }
        }
        EXPECT_TRUE(sawWin);
        EXPECT_TRUE(sawLoss);
    }
}

// The bet page leads back the way the player came, and forgets the choices on the way.
TEST(RouletteRoad, TheBetPageLeadsBackToTheGames) {
    Player player(SystemLanguageKind::Other, 3);
    player.OpenTheBetPage();
    player.Tap(kPage + "/Choice/Colors/ColorRed");
    player.Tap(kPage + "/Choice/Back");
    player.game.Frames(1);
    EXPECT_TRUE(player.Shown("Canvas/Center/Games"));
    EXPECT_FALSE(player.Shown(kPage));
    player.Tap("Canvas/Center/Games/Roulette");
    player.game.Frames(1);
    EXPECT_FALSE(player.At(kPage + "/Choice/Colors/ColorRed/True").activeSelf());
}

TEST(RouletteRoad, TheResultLeadsBackToAFreshBetPage) {
    Player player(SystemLanguageKind::Other, 3);
    player.KeepAnItem();
    player.KeepAnItem();
    player.OpenTheBetPage();
    player.Tap(kPage + "/Choice/Colors/ColorBlack");
    player.Tap(kPage + "/Choice/ChoiceDrop/Viewport/Content/RouletteItem");
    player.Tap(kPage + "/Choice/Bet");
    player.game.Frames(1);
    player.Tap(kWheelPage + "/Spin");
    ASSERT_TRUE(player.Until(kWheelPage + "/Again", 20));
    player.Tap(kWheelPage + "/Again");
    player.game.Frames(1);
    EXPECT_TRUE(player.Shown(kPage + "/Choice"));
    EXPECT_FALSE(player.At(kPage + "/Choice/Colors/ColorBlack/True").activeSelf());
    EXPECT_EQ(player.At(kPage + "/Choice/ChoiceDrop/Viewport/Content").childCount(), 1u);
    player.Tap(kPage + "/Choice/Bet");
    EXPECT_EQ(player.TextAt(kPage + "/Error/Panel/Text"), "choose a color for your bet");
    player.Tap(kPage + "/Error/Panel/Ok");
    player.game.Frames(1);
    EXPECT_FALSE(player.Shown(kPage + "/Error"));

    // The panel's OK only hides it: a colour chosen before the message stays chosen.
    player.Tap(kPage + "/Choice/Colors/ColorGreen");
    player.Tap(kPage + "/Choice/Bet");
    EXPECT_EQ(player.TextAt(kPage + "/Error/Panel/Text"), "select an item rates");
    player.Tap(kPage + "/Error/Panel/Ok");
    EXPECT_TRUE(player.At(kPage + "/Choice/Colors/ColorGreen/True").activeSelf());
    player.Tap(kPage + "/Choice/ChoiceDrop/Viewport/Content/RouletteItem");
    player.Tap(kPage + "/Choice/Bet");
    player.game.Frames(1);
    EXPECT_TRUE(player.Shown(kWheelPage));
}

// The runner plays a spin as the demo does, in either language, and the game after it holds.
TEST(RouletteRoad, TheRunnerPlaysASpinInBothLanguages) {
    const engine::Script script = engine::ParseScript(R"(
tap Canvas/Center/Cases/List/Case1
tap Canvas/Center/PanelOpenCase/CaseOpner/Open
until Canvas/Center/PanelOpenCase/Keep active 20
tap Canvas/Center/PanelOpenCase/Keep
tap Canvas/NavBar/Games
tap Canvas/Center/Games/Roulette
frames 1
tap Canvas/Center/MiniGamesRoulette/Choice/Colors/ColorGreen
tap Canvas/Center/MiniGamesRoulette/Choice/ChoiceDrop/Viewport/Content/RouletteItem
tap Canvas/Center/MiniGamesRoulette/Choice/Bet
frames 1
tap Canvas/Center/MiniGamesRoulette/Roulette/Spin
expect pref OpenRouletteInt 1
expect interactable Canvas/NavBar/Menu false
until Canvas/Center/MiniGamesRoulette/Roulette/Again active 20
expect active Canvas/Center/MiniGamesRoulette/Roulette/Headline true
expect interactable Canvas/NavBar/Menu true
)",
                                                      "spin.txt");
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.balance);
        Player player(language.device, 5);
        const engine::ScriptOutcome outcome = engine::RunScript(*player.game.world, player.host, script);
        EXPECT_TRUE(outcome.passed()) << outcome.message;
        const std::string headline = player.TextAt(kWheelPage + "/Headline");
        EXPECT_TRUE(headline == language.win || headline == language.loss) << headline;
        EXPECT_TRUE(player.Inventory().empty());
    }
}

}  // namespace
}  // namespace lootline::testing
