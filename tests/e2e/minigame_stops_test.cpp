// The mini-games of the shipped game stopped between what they spend and what they give, and
// started again: a contract or a craft whose write reached the disk is finished with the item it
// gave, a spin stopped while the wheel turns gives its stake back, and the player is told so in
// their language. Every coin and item stays explained by the ledger.

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/commands/audit_command.h"
#include "engine/headless/headless_host.h"
#include "engine/services/seeded_random.h"
#include "minigames/twich.h"
#include "platform/ledger.h"
#include "platform/preferences.h"
#include "platform/widgets.h"
#include "player_data/coins.h"
#include "player_data/items.h"
#include "player_data/player_data_fixture.h"
#include "support/landing_files.h"
#include "support/shipped_paths.h"
#include "support/shipped_player.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

const std::string kScene = kShippedScene;
const std::string kContracts = "Canvas/Center/MiniGamesContracts";
const std::string kCraft = "Canvas/Center/MiniGamesCraft";
const std::string kRoulette = "Canvas/Center/MiniGamesRoulette";
const std::string kNotice = "Canvas/Notice";

using Entries = InventoryEntries;

// A ledger whose writes that close an action fail while armed: the state a stop just before
// an action's last row leaves.
class StoppingLedger : public Ledger {
public:
    explicit StoppingLedger(std::unique_ptr<Ledger> inner) : inner_(std::move(inner)) {}
    std::int64_t Write(const LedgerWrite& write) override {
        if (failFinishes && write.finish != 0) throw std::runtime_error("ledger: disk full");
        return inner_->Write(write);
    }
    std::vector<PendingAction> Pending() override { return inner_->Pending(); }
    std::vector<LedgerRow> Rows() override { return inner_->Rows(); }
    std::int64_t RowCount() override { return inner_->RowCount(); }

    bool failFinishes = false;

private:
    std::unique_ptr<Ledger> inner_;
};

// A player who owns `owned` (save ids from 2), on files whose writes can land and then be
// reported as failed (the state a stop right after the write leaves) and a ledger that can
// refuse to close actions.
class Player : public ShippedPlayer {
public:
    explicit Player(const std::vector<std::int32_t>& owned, std::uint32_t seed = 1) : seed_(seed) {
        const InventoryEntries entries = OwnedItems(owned);
        WriteText(game.dataDir() + "/Date.xml", InventoryText(entries));
        // The ledger opens with them, as it would for a player who owned them before it.
        LedgerRow opening{0, "opening balance", 0, 0, {}, {}};
        for (const auto& [id, idItems] : entries) opening.granted.push_back({id, idItems});
        game.services.ledger->Write({{}, {opening}, {}, 0});
        game.services.prefs->SetInt("id", static_cast<std::int32_t>(owned.size()) + 1);
        Launch("EN");
    }

    // A start on the same data, as after a stop of any kind.
    void Launch(const std::string& language) {
        game.world.reset();
        game.services =
            engine::MakeHeadlessServices({game.dataDir(), 1}, std::make_unique<engine::CapturingLog>());
        game.services.random = std::make_unique<engine::SeededRandom>(seed_);
        auto landing = std::make_unique<LandingFiles>(std::move(game.services.files));
        files = landing.get();
        game.services.files = std::move(landing);
        auto stopping = std::make_unique<StoppingLedger>(std::move(game.services.ledger));
        ledger = stopping.get();
        game.services.ledger = std::move(stopping);
        game.services.prefs->SetString("Language", language);
        game.Start(kScene);
        game.Awaken();
        game.Frames(1);
    }

    // A tap as the runner makes it, refused unless shown and interactable, and a frame.
    void Tap(const std::string& path) {
        ShippedPlayer::Tap(path);
        game.Frames(1);
    }
    void TapItem(const std::string& list, std::size_t index) {
        game.world->Press(*At(list).child(index).GetComponent<Button>());
        game.Frames(1);
    }
    std::string Notice() { return Shown(kNotice) ? TextAt(kNotice + "/Panel/Text") : ""; }
    Entries File() { return InventoryFileEntries(game.dataDir()); }
    std::int32_t PriceOf(std::int32_t idItems) { return Catalogue(idItems).itemsPricent; }
    std::int32_t Balance() { return At("Camera").GetComponent<Coins>()->CoinsLoad(); }
    std::string LastAction() { return game.platform().ledger.Rows().back().action; }

    // Nothing pending, and every coin and item explained.
    void ExpectSettled() {
        EXPECT_TRUE(game.platform().ledger.Pending().empty());
        EXPECT_EQ(Audit(ReadAuditInput(game.dataDir())).differences, std::vector<std::string>{});
    }

    LandingFiles* files = nullptr;
    StoppingLedger* ledger = nullptr;

private:
    std::uint32_t seed_;
};

TEST(MinigameStops, AContractStoppedAfterItsWriteGivesItsItemAtTheNextStart) {
    for (const std::string language : {"EN", "RU"}) {
        SCOPED_TRACE(language);
        // 500 + 565 + 255 = 1320: the new item costs 661 to 1980.
        Player player({35, 36, 30, 20, 22});
        player.Tap("Canvas/NavBar/Games");
        player.Tap("Canvas/Center/Games/Contracts");
        for (std::size_t i = 0; i < 3; ++i) player.TapItem(kContracts + "/List/Content", i);
        player.files->failAfterWriting = true;
        player.Tap(kContracts + "/Controls/Go");

        player.Launch(language);
        const Entries after = player.File();
        ASSERT_EQ(after.size(), 3u);
        EXPECT_EQ(after[0], (std::pair{5, 20}));
        EXPECT_EQ(after[1], (std::pair{6, 22}));
        EXPECT_EQ(after[2].first, 7);
        EXPECT_GT(player.PriceOf(after[2].second), 660);
        EXPECT_LE(player.PriceOf(after[2].second), 1980);
        EXPECT_EQ(player.Notice(), language == "RU"
                                       ? "Ваш последний контракт завершён: полученный предмет добавлен в "
                                         "инвентарь."
                                       : "Your last contract was finished: the item it gave was put in your "
                                         "inventory.");
        EXPECT_EQ(player.LastAction(), "contract");
        EXPECT_EQ(player.game.platform().prefs.GetInt("id"), 7);
        player.ExpectSettled();
    }
}

// Five items worth 600 for the astral compass of 1200, at 50 in 100: seeds are played from 1
// until a craft has succeeded and one has failed, each stopped right after its write.
TEST(MinigameStops, ACraftStoppedAfterItsWriteIsFinishedEitherWay) {
    constexpr std::int32_t kCompass = 42;
    constexpr std::int32_t kSpare = 33;
    const std::vector<std::int32_t> five = {20, 22, 25, 28, 20};
    bool succeeded = false, failed = false;
    for (std::uint32_t seed = 1; seed < 40 && !(succeeded && failed) && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        std::vector<std::int32_t> owned = five;
        owned.push_back(kSpare);
        Player player(owned, seed);
        player.Tap("Canvas/NavBar/Games");
        player.Tap("Canvas/Center/Games/Craft");
        player.Tap(kCraft + "/ItemsCraft/Recipes/Recipe42");
        for (std::size_t i = 0; i < 5; ++i) player.TapItem(kCraft + "/PanelCrafting/List/Content", i);
        player.files->failAfterWriting = true;
        player.Tap(kCraft + "/PanelCrafting/Go");
        ASSERT_EQ(player.files->writes, 1) << "a craft writes the inventory file once";

        const std::string language = seed % 2 ? "EN" : "RU";
        player.Launch(language);
        const Entries after = player.File();
        ASSERT_EQ(after.size(), 2u);
        if (after[1] == std::pair{8, kCompass}) {
            succeeded = true;
            EXPECT_EQ(after[0], (std::pair{7, kSpare}));
            EXPECT_EQ(player.LastAction(), "crafted");
            EXPECT_EQ(player.Notice(),
                      language == "RU"
                          ? "Ваш последний крафт завершён: созданный предмет добавлен в инвентарь."
                          : "Your last craft was finished: the crafted item was put in your inventory.");
        } else {
            failed = true;
            // One of the slots' items is given back, where it was.
            const std::int32_t kept = after[0].first - 2;
            ASSERT_GE(kept, 0);
            ASSERT_LT(kept, 5);
            EXPECT_EQ(after[0].second, five[static_cast<std::size_t>(kept)]);
            EXPECT_EQ(after[1], (std::pair{7, kSpare}));
            EXPECT_EQ(player.LastAction(), "craft failed");
            EXPECT_EQ(player.Notice(), language == "RU"
                                           ? "Ваш последний крафт не удался: один из предметов остался в "
                                             "инвентаре."
                                           : "Your last craft failed: one of its items was left in your "
                                             "inventory.");
        }
        player.ExpectSettled();
    }
    EXPECT_TRUE(succeeded);
    EXPECT_TRUE(failed);
}

// The one item staked on red and the wheel set turning.
void Spin(Player& player) {
    player.Tap("Canvas/NavBar/Games");
    player.Tap("Canvas/Center/Games/Roulette");
    player.Tap(kRoulette + "/Choice/Colors/ColorRed");
    player.Tap(kRoulette + "/Choice/ChoiceDrop/Viewport/Content/RouletteItem");
    player.Tap(kRoulette + "/Choice/Bet");
    player.Tap(kRoulette + "/Roulette/Spin");
}

TEST(MinigameStops, ASpinStoppedWhileTheWheelTurnsReturnsTheStake) {
    for (const std::string language : {"EN", "RU"}) {
        SCOPED_TRACE(language);
        Player player({35});
        const std::int32_t balance = player.Balance();
        Spin(player);
        player.game.Frames(60);
        ASSERT_EQ(player.File(), Entries{}) << "the stake leaves the inventory when the wheel starts";

        player.Launch(language);
        // Back as a new entry: the old save id was spent by the bet.
        EXPECT_EQ(player.File(), (Entries{{3, 35}}));
        EXPECT_EQ(player.Notice(), language == "RU"
                                       ? "Ваша последняя ставка возвращена: предмет снова в инвентаре."
                                       : "Your last bet was returned: the item is back in your inventory.");
        EXPECT_EQ(player.LastAction(), "bet returned");
        EXPECT_EQ(player.Balance(), balance);
        player.ExpectSettled();
    }
}

// The wheel settles and the stop comes before the spin's row: the next start pays the spin as
// it settled. The item of 500 p on red pays 1000 p. Seeds are tried until one spin has won and
// one has lost.
TEST(MinigameStops, ASpinStoppedAfterItSettledIsFinishedAsItSettled) {
    bool sawWin = false, sawLoss = false;
    for (std::uint32_t seed = 1; seed <= 12 && !(sawWin && sawLoss) && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Player player({35}, seed);
        const std::int32_t balance = player.Balance();
        player.ledger->failFinishes = true;
        Spin(player);
        const Twich& wheel = *player.At(kRoulette + "/Roulette/Wheel").GetComponent<Twich>();
        for (int frame = 0; frame < 20 * 60 && wheel.twich; ++frame) player.game.Frames(1);
        ASSERT_FALSE(wheel.twich) << "the wheel did not settle";
        const std::vector<PendingAction> left = player.game.platform().ledger.Pending();
        ASSERT_EQ(left.size(), 1u);
        const bool won = left[0].action == "spin won";
        EXPECT_EQ(left[0].action, won ? "spin won" : "spin lost");

        const std::string language = seed % 2 ? "RU" : "EN";
        player.Launch(language);
        EXPECT_EQ(player.File(), Entries{});
        EXPECT_EQ(player.Balance(), balance + (won ? 1000 : 0));
        EXPECT_EQ(player.LastAction(), left[0].action);
        if (won) {
            sawWin = true;
            EXPECT_EQ(player.Notice(), language == "RU" ? "Ваша последняя ставка выиграла: +1000\u00A0p"
                                                        : "Your last bet won: +1000\u00A0p");
        } else {
            sawLoss = true;
            EXPECT_EQ(player.Notice(),
                      language == "RU" ? "Ваша последняя ставка проиграла." : "Your last bet lost.");
        }
        player.ExpectSettled();
    }
    EXPECT_TRUE(sawWin);
    EXPECT_TRUE(sawLoss);
}

// A write whose folder sync failed, then a power cut: the older inventory file comes back. The
// ledger knows what each action did, so the next start puts the file back in line with it, says
// so, and the item is neither back after its sale nor gone after its keep.
TEST(MinigameStops, AnOlderInventoryFileBackAfterEachKindOfActionIsPutInLineAtTheNextStart) {
    const std::string inventory = "Canvas/Center/Inventory/List";
    const struct {
        const char* action;
        std::function<void(Player&)> play;
    } actions[] = {
        {"a keep",
         [](Player& p) {
             p.At("Camera").GetComponent<Coins>()->AddCoins(5000);
             p.Tap("Canvas/NavBar/Cases");
             p.Tap("Canvas/Center/Cases/List/Case1");
             p.Tap("Canvas/Center/PanelOpenCase/CaseOpner/Open");
             for (int f = 0; f < 12 * 60 && !p.Shown("Canvas/Center/PanelOpenCase/Keep"); ++f)
                 p.game.Frames(1);
             p.Tap("Canvas/Center/PanelOpenCase/Keep");
         }},
        {"a sale",
         [&](Player& p) {
             p.Tap("Canvas/NavBar/Inventory");
             p.Tap(inventory + "/Content/InvItem");
             p.Tap(inventory + "/ToSellDrop/Image/Sell");
         }},
        {"a contract",
         [](Player& p) {
             p.Tap("Canvas/NavBar/Games");
             p.Tap("Canvas/Center/Games/Contracts");
             for (std::size_t i = 0; i < 3; ++i) p.TapItem(kContracts + "/List/Content", i);
             p.Tap(kContracts + "/Controls/Go");
         }},
        {"a spin",
         [](Player& p) {
             p.Tap("Canvas/NavBar/Games");
             p.Tap("Canvas/Center/Games/Roulette");
             p.Tap(kRoulette + "/Choice/Colors/ColorRed");
             p.Tap(kRoulette + "/Choice/ChoiceDrop/Viewport/Content/RouletteItem");
             p.Tap(kRoulette + "/Choice/Bet");
             p.Tap(kRoulette + "/Roulette/Spin");
             for (int f = 0; f < 20 * 60 && !p.Shown(kRoulette + "/Roulette/Again"); ++f) p.game.Frames(1);
         }},
    };
    for (const auto& a : actions) {
        SCOPED_TRACE(a.action);
        Player player({35, 36, 30, 20, 22});
        const std::string file = player.game.dataDir() + "/Date.xml";
        const std::string older = ReadText(file);
        a.play(player);
        const Entries done = player.File();
        ASSERT_NE(InventoryText(done), older) << "the action changed the file";
        WriteText(file, older);

        player.Launch("EN");
        EXPECT_EQ(player.File(), done);
        EXPECT_NE(player.Notice().find("Your inventory was put back in line with your history"),
                  std::string::npos)
            << player.Notice();
        player.ExpectSettled();
        // Once in line, a start has nothing to say.
        player.Launch("EN");
        EXPECT_EQ(player.Notice(), "");
    }
}

}  // namespace
}  // namespace lootline::testing
