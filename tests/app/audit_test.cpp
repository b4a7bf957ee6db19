/*
 * Tests that Audit can explain the stored balance and inventory from the ledger rows, and that it
 * words each mismatch exactly. Most cases start from the consistent data of Sound and change one
 * aspect of it. The last test runs the game itself and audits the folder it leaves behind.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/commands/audit_command.h"
#include "support/run_game.h"
#include "support/shipped_paths.h"
#include "support/temp_dir.h"

namespace lootline::testing {
namespace {

LedgerRow Row(std::string action, std::int32_t before, std::int32_t after, std::vector<LedgerItem> spent = {},
              std::vector<LedgerItem> granted = {}) {
    return {0, std::move(action), before, after, std::move(spent), std::move(granted)};
}

// A player who bought two cases, kept the first item and sold the second at once.
AuditInput Sound() {
    AuditInput input;
    // The coins form an unbroken chain: 4000 - 800 - 800 + 250 = 2650, the stored balance. Items
    // are pairs of save id and item number. Those just won carry save id 0, and only the kept one,
    // with id 2, is expected in the inventory.
    input.rows = {Row("starting coins", 0, 4000),
                  Row("case bought", 4000, 3200),
                  Row("item won", 3200, 3200, {}, {{0, 7}}),
                  Row("kept", 3200, 3200, {}, {{2, 7}}),
                  Row("case bought", 3200, 2400),
                  Row("item won", 2400, 2400, {}, {{0, 9}}),
                  Row("sold", 2400, 2650, {{0, 9}})};
    input.balance = 2650;
    input.inventory = {{2, 7}};
    return input;
}

TEST(Audit, FindsNothingInASoundLedger) {
    const AuditResult result = Audit(Sound());
    EXPECT_EQ(result.differences, std::vector<std::string>{});
    EXPECT_EQ(result.pending, std::vector<std::string>{});
}

TEST(Audit, ReportsWhatNoRowExplains) {
    // Each entry damages a fresh sound input in one way and gives the sentence expected for it.
    // Rows are counted from 1 in the messages, so rows[4] is reported as row 5.
    const struct {
        const char* fault;
        void (*tamper)(AuditInput&);
        std::string difference;
    } cases[] = {
        {"coins added behind the ledger's back", [](AuditInput& in) { in.balance = 9650; },
         "the stored balance is 9650 p, the ledger ends at 2650 p: +7000 p that no row explains"},
        {"a row that starts elsewhere", [](AuditInput& in) { in.rows[4].coinsBefore = 3000; },
         "row 5 (\"case bought\") starts at 3000 p, the row before ends at 3200 p: -200 p that no row "
         "explains"},
        {"an item no row granted",
         [](AuditInput& in) {
             in.inventory.push_back({5, 1});
         },
         "save id 5 (item 1) is in Date.xml, and no row granted it"},
        {"an item granted twice",
         [](AuditInput& in) {
             in.rows.push_back(Row("kept", 2650, 2650, {}, {{2, 7}}));
         },
         "save id 2 (item 7) is granted twice, by row 4 and row 8 (\"kept\")"},
        {"a granted item gone from the file", [](AuditInput& in) { in.inventory.clear(); },
         "save id 2 (item 7) was granted by row 4 and is not in Date.xml"},
        {"the same save id twice in the file",
         [](AuditInput& in) {
             in.inventory.push_back({2, 7});
         },
         "save id 2 (item 7) is in Date.xml twice"},
        {"an item sold twice",
         [](AuditInput& in) {
             in.rows.push_back(Row("sold", 2650, 2700, {{2, 7}}));
             // The first added sale is legitimate and becomes row 8; this one, row 9, spends the
             // same item again. Balance and inventory are set to fit both sales, so that nothing
             // else is reported.
             in.rows.push_back(Row("sold", 2700, 2750, {{2, 7}}));
             in.balance = 2750;
             in.inventory.clear();
         },
         "row 9 (\"sold\") spends save id 2 (item 7), which was not owned then"},
    };
    for (const auto& c : cases) {
        AuditInput input = Sound();
        c.tamper(input);
        // Comparing the whole list also proves that the fault causes no second, misleading
        // difference.
        EXPECT_EQ(Audit(input).differences, std::vector<std::string>{c.difference}) << c.fault;
    }
}

TEST(Audit, APendingActionExplainsAWriteThatLandedBeforeTheStop) {
    AuditInput keep = Sound();
    keep.rows.push_back(Row("case bought", 2650, 1850));
    // No row grants save id 3, which is already in the inventory; the pending "kept" accounts for
    // it. It is still listed as pending, though not as a difference.
    keep.pending = {{4, "kept", 0, {}, {{3, 1}}}};
    keep.inventory.push_back({3, 1});
    keep.balance = 1850;
    EXPECT_EQ(Audit(keep).differences, std::vector<std::string>{});
    EXPECT_EQ(Audit(keep).pending, std::vector<std::string>{"\"kept\", grants item 1"});

    AuditInput sale = Sound();
    // Here the item has left the inventory while the balance still lacks the 250 coins, and the
    // pending sale accounts for that half-finished state.
    sale.pending = {{4, "sold", 250, {{2, 7}}, {}}};
    sale.inventory.clear();
    EXPECT_EQ(Audit(sale).differences, std::vector<std::string>{});
}

TEST(Audit, TheCommandReadsADataFolderAndSaysWhatItFound) {
    TempDir dir;
    // A folder without any game data is answered with exit code 2, so the later 0 means that data
    // was read.
    EXPECT_EQ(RunGame("audit --data-dir '" + dir.str() + "'").exitCode, 2);
    // An assertion, since the audit below has nothing to examine unless the scripted run succeeds.
    ASSERT_EQ(RunGame("--headless --data-dir '" + dir.str() + "' --script '" + kDemoScript + "'").exitCode,
              0);
    const Finished audit = RunGame("audit --data-dir '" + dir.str() + "'");
    EXPECT_EQ(audit.exitCode, 0) << audit.output;
    EXPECT_NE(audit.output.find("nothing unexplained"), std::string::npos) << audit.output;
}

}  // namespace
}  // namespace lootline::testing
