// The quick sale of the shipped game: asked once with its count and its sum, locked items left
// out, and killed with SIGKILL at each durable write it makes: the next start finds every item
// of it owned or every one sold, paid once, a row each, and says so when it finished the sale.

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/commands/audit_command.h"
#include "engine/headless/headless_host.h"
#include "engine/services/seeded_random.h"
#include "platform/ledger.h"
#include "platform/widgets.h"
#include "player_data/coins.h"
#include "player_data/items.h"
#include "player_data/player_data_fixture.h"
#include "support/kill_switch.h"
#include "support/shipped_paths.h"
#include "support/shipped_player.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

// Plays the quick sale of duplicates on the shipped scene in two ways. One test taps through the
// questions in one process, once for each language. The other forks a child for each kill point,
// then starts the game again in the parent on what the child left. The data directory is what
// links the two processes: OwnAtFirst fills it before the fork, SellDuplicates changes it, and the
// parent compares the inventory file, the balance, the ledger rows and the audit that come out of
// it.
const std::string kQuick = "Canvas/Center/Inventory/Quick";
const std::string kConfirm = "Canvas/Center/Inventory/Confirm/Panel";
// Three copies of one item, two of another, one of a third: the duplicates are save ids 3, 4, 6.
const std::vector<std::int32_t> kOwned = {20, 20, 20, 22, 22, 25};
// With nothing locked, the copy with the lowest save id stays. The ids are part of the comparison,
// so keeping another copy of the same item would not match.
const InventoryEntries kKeptOfEach = {{2, 20}, {5, 22}, {7, 25}};

// The player's items at first, with the ledger opened on them, and 4000 coins.
void OwnAtFirst(const std::string& dataDir) {
    const InventoryEntries entries = OwnedItems(kOwned);
    WriteText(dataDir + "/Date.xml", InventoryText(entries));
    // The ledger has to account for the same items and coins as the file and the prefs, or the
    // audit after the sale would report differences that the sale did not cause.
    LedgerRow opening{0, StoredName(LedgerAction::OpeningBalance), 0, 4000, {}, {}};
    for (const auto& [id, idItems] : entries) opening.granted.push_back({id, idItems});
    engine::Services services =
        engine::MakeHeadlessServices({dataDir, 1}, std::make_unique<engine::CapturingLog>());
    // "id" is the last save id in use, here 7. Coins is stored with a constant added; the kill
    // test expects CoinsLoad to give the plain 4000 back.
    services.ledger->Write({{{"id", entries.back().first}, {"Coins", 4000 + 0x5A17C0DE}}, {opening}, {}, 0});
}

// A run of the game that asks to sell the duplicates and agrees, dying at the `target`th
// durable write from the agreement on (before or after it); exits 0 when it never got there.
[[noreturn]] void SellDuplicates(const std::string& dataDir, int target, bool after) {
    KillSwitch kill;
    TestGame game;
    game.services = engine::MakeHeadlessServices({dataDir, 1}, std::make_unique<engine::CapturingLog>());
    // All three wrappers share one switch, so writes to files, ledger and prefs are counted as a
    // single sequence, whichever store makes them.
    game.services.files = std::make_unique<KillingFiles>(std::move(game.services.files), kill);
    game.services.ledger = std::make_unique<KillingLedger>(std::move(game.services.ledger), kill);
    game.services.prefs = std::make_unique<KillingPrefs>(std::move(game.services.prefs), kill);
    engine::HeadlessHost host;
    try {
        game.Start(kShippedScene);
        game.Awaken();
        game.Frames(2);
        host.Tap(*game.world, "Canvas/NavBar/Inventory");
        game.Frames(1);
        host.Tap(*game.world, kQuick + "/Duplicates");
        game.Frames(1);
        // Armed only now, with the question already open: writes made by the start and by the
        // earlier taps must not use up the count.
        kill.count = 0;
        kill.target = target;
        kill.after = after;
        host.Tap(*game.world, kConfirm + "/Yes");
        game.Frames(1);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quick sale failed: %s\n", e.what());
        // The parent accepts only SIGKILL or exit code 0, so a failed tap cannot pass for a run
        // that reached no kill. _Exit also skips the destructors and exit handlers that the child
        // inherited from the test process.
        std::_Exit(3);
    }
    std::_Exit(0);
}

// Save ids 3 and 4 are copies of item 20, and 6 is a copy of item 22: at prices of 80 and 100 that
// makes 260.
std::int64_t WorthOfDuplicates(Platform& platform) {
    const Items& catalogue = FindCatalogue(platform);
    return std::int64_t{catalogue.At(20).itemsPricent} * 2 + catalogue.At(22).itemsPricent;
}

TEST(QuickSale, AsksWithTheCountAndTheSumInBothLanguagesAndLeavesLockedItems) {
    struct Case {
        SystemLanguageKind device;
        std::string duplicates, below;
    };
    for (const Case& language :
         {Case{SystemLanguageKind::Other, "Sell 3 duplicates for ", "Sell everything below Rare ("},
          Case{SystemLanguageKind::Russian, "Продать дубликаты (предметов: 3) за ",
               "Продать всё ниже редкости «Редкий»"}}) {
        ShippedPlayer player(language.device, 1);
        WriteText(player.game.dataDir() + "/Date.xml", InventoryText(OwnedItems(kOwned)));
        // Set before Restart, so that the game starts with the lock already in place.
        player.prefs().SetString("LockedItems", "3");
        player.Restart();
        player.Tap("Canvas/NavBar/Inventory");
        player.game.Frames(1);
        player.Tap(kQuick + "/Duplicates");
        player.game.Frames(1);
        // Save id 3 is locked: it is the copy of item 20 that is kept, and 2 and 4 go, with 6.
        const Items& catalogue = FindCatalogue(player.game.platform());
        // The lock changes which copies go, not the sum: two of item 20 and one of item 22 are
        // sold either way.
        const std::int64_t worth =
            std::int64_t{catalogue.At(20).itemsPricent} * 2 + catalogue.At(22).itemsPricent;
        // rfind from position 0 can match only at the start, so this checks how the title begins
        // and leaves the rest of it open.
        EXPECT_EQ(
            player.TextAt(kConfirm + "/Title").rfind(language.duplicates + std::to_string(worth) + " p?", 0),
            0u)
            << player.TextAt(kConfirm + "/Title");
        // The question does not sell: "No" leaves everything.
        player.Tap(kConfirm + "/No");
        player.game.Frames(1);
        EXPECT_EQ(InventoryFileEntries(player.game.dataDir()), OwnedItems(kOwned));
        player.Tap(kQuick + "/BelowRarity");
        player.game.Frames(1);
        EXPECT_EQ(player.TextAt(kConfirm + "/Title").rfind(language.below, 0), 0u)
            << player.TextAt(kConfirm + "/Title");

        // The rarity question is still unanswered here. The tap on Yes below must answer this
        // newer question, as the file then shows.
        player.Tap(kQuick + "/Duplicates");
        player.game.Frames(1);
        // Counted just before agreeing, so that only rows written by the sale make up the
        // difference of three.
        const std::int64_t rows = player.game.platform().ledger.RowCount();
        player.Tap(kConfirm + "/Yes");
        player.game.Frames(1);
        // Id 3 stays in place of id 2, which is the visible effect of the lock.
        EXPECT_EQ(InventoryFileEntries(player.game.dataDir()), (InventoryEntries{{3, 20}, {5, 22}, {7, 25}}));
        EXPECT_EQ(player.game.platform().ledger.RowCount(), rows + 3);
        EXPECT_FALSE(player.Shown(kConfirm));
        EXPECT_EQ(player.At("Canvas/Center/Inventory/List/Content").childCount(), 3u);
    }
}

TEST(QuickSale, AKillAtAnyOfItsWritesSellsAllOrNothing) {
    bool sawNothing = false, sawAll = false, sawFinishedAtStart = false;
    // A target beyond the last write of the sale lets the child finish and exit with 0, so the
    // bound need not equal the number of writes.
    for (int target = 1; target <= 8; ++target) {
        for (const bool after : {false, true}) {
            const std::string when =
                (after ? "just after write " : "just before write ") + std::to_string(target);
            SCOPED_TRACE(when);
            TempDir dir;
            const std::string data = dir.str();
            OwnAtFirst(data);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            // SellDuplicates never returns, so the child cannot run on into the checks meant for
            // the parent.
            if (child == 0) SellDuplicates(data, target, after);
            int status = 0;
            ::waitpid(child, &status, 0);
            const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
            ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
            // Read before the game starts again, because that start completes a pending sale and
            // clears it.
            const bool pendingLeft = !ReadAuditInput(data).pending.empty();

            TestGame game;
            // These services are not wrapped, so the recovery itself runs uninterrupted.
            game.services = engine::MakeHeadlessServices({data, 1}, std::make_unique<engine::CapturingLog>());
            game.Start(kShippedScene);
            game.Awaken();
            game.Frames(2);
            const InventoryEntries file = InventoryFileEntries(data);
            const bool all = file == kKeptOfEach;
            ASSERT_TRUE(all || file == OwnedItems(kOwned)) << "a part of the sale was left";
            const std::int32_t balance = game.world->Find("Camera")->GetComponent<Coins>()->CoinsLoad();
            EXPECT_EQ(balance, 4000 + (all ? WorthOfDuplicates(game.platform()) : 0));
            // Counting rows as well as coins catches a sale that was recorded twice, or paid
            // without its rows.
            std::int64_t sold = 0;
            for (const LedgerRow& row : game.platform().ledger.Rows()) sold += row.action == "sold";
            EXPECT_EQ(sold, all ? 3 : 0);
            EXPECT_TRUE(game.platform().ledger.Pending().empty());
            const AuditResult audit = Audit(ReadAuditInput(data));
            for (const std::string& difference : audit.differences) ADD_FAILURE() << difference;
            if (pendingLeft) {
                // Once the sale is pending in the ledger it can only go forward: the next start
                // must complete it, not drop it.
                EXPECT_TRUE(all);
                const std::string notice =
                    game.world->Find("Canvas/Notice/Panel/Text")->GetComponent<Text>()->text;
                // The sum and its unit are joined by a no-break space; an ordinary space would not
                // match.
                EXPECT_NE(notice.find("Your quick sale was finished, every item of it sold: +" +
                                      std::to_string(WorthOfDuplicates(game.platform())) + "\u00A0p"),
                          std::string::npos)
                    << notice;
                sawFinishedAtStart = true;
            }
            (all ? sawAll : sawNothing) = true;
            // Leaves only the inner loop: if the kill before this write never came, the one after
            // it is not tried.
            if (!killed) break;
        }
    }
    // Without this the test could pass with no kill ever landing, since a completed sale satisfies
    // each check above.
    EXPECT_TRUE(sawNothing && sawAll && sawFinishedAtStart);
}

}  // namespace
}  // namespace lootline::testing
