// The collection album after the demo's keeps and sales, reached as a player reaches it: from
// the case panel and back to the case, and from the menu. What the album should count is
// worked out from the ledger and the inventory file that the demo left.

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/commands/audit_command.h"
#include "platform/ledger.h"
#include "player_data/player_data_fixture.h"
#include "support/run_game.h"
#include "support/shipped_paths.h"
#include "support/temp_dir.h"

namespace lootline::testing {
namespace {

// The Dock Crate's items in the order its grid shows them.
const std::vector<std::int32_t> kDockCrate{56, 47, 35, 20, 24, 0, 4, 5, 6, 7, 10, 13, 14};
const std::string kAlbum = "Canvas/Center/Album/";

TEST(AlbumRoad, CountsTheDemosKeepsAndSalesAndLinksToTheCaseAndBack) {
    TempDir dir, scripts;
    const std::string data = " --data-dir '" + dir.str() + "'";
    const Finished demo = RunGame("--headless" + data + " --script '" + kDemoScript + "'");
    ASSERT_EQ(demo.exitCode, 0) << demo.output;

    const AuditInput left = ReadAuditInput(dir.str());
    std::set<std::int32_t> won;
    std::map<std::int32_t, int> held;
    int sold = 0;
    for (const LedgerRow& row : left.rows) {
        if (row.action == StoredName(LedgerAction::ItemWon)) won.insert(row.granted.front().idItems);
        if (row.action == StoredName(LedgerAction::Sold)) ++sold;
    }
    for (const LedgerItem& entry : left.inventory) ++held[entry.idItems];
    ASSERT_EQ(sold, 2) << "the demo sells one item at once and one from the inventory";
    ASSERT_FALSE(won.empty());

    std::string script =
        "set pref Language string EN\n"
        "until Loading inactive 10\n"
        "tap Canvas/Center/Cases/List/Case1\n"
        "frames 1\n"
        "tap Canvas/Center/PanelOpenCase/Case/Album\n"
        "frames 1\n"
        "expect text Canvas/Title ALBUM\n"
        "expect text " +
        kAlbum +
        "Header/Name \"Dock Crate\"\n"
        "expect text " +
        kAlbum + "Header/Completion \"" + std::to_string(won.size()) +
        " / 13\"\n"
        "expect text " +
        kAlbum + "Catalogue/Text \"Whole collection: " + std::to_string(won.size()) + " / 78\"\n";
    for (std::size_t i = 0; i < kDockCrate.size(); ++i) {
        const std::string count = kAlbum + "Grid/Item" + std::to_string(i + 1) + "/Count";
        const int copies = held[kDockCrate[i]];
        script += "expect active " + count + (copies > 0 ? " true\n" : " false\n");
        if (copies > 0) script += "expect text " + count + " ×" + std::to_string(copies) + "\n";
    }
    script +=
        // Back to the case, ready to open.
        "tap " + kAlbum +
        "ToCase\n"
        "frames 1\n"
        "expect text Canvas/Title CASE\n"
        "expect text Canvas/Center/PanelOpenCase/Case/NameCase \"Dock Crate\"\n"
        "expect active Canvas/Center/PanelOpenCase/CaseOpner/Open true\n"
        // From the menu the album opens where it was left; the next case is not begun.
        "tap Canvas/NavBar/Menu\n"
        "tap Canvas/Center/Menu/Card/Album\n"
        "frames 1\n"
        "expect text " +
        kAlbum +
        "Header/Name \"Dock Crate\"\n"
        "tap " +
        kAlbum +
        "Next\n"
        "frames 1\n"
        "expect text " +
        kAlbum +
        "Header/Name \"Lucky Parcel\"\n"
        "expect interactable " +
        kAlbum + "ToCase true\n";
    // Past the Royal Treasury the cases are locked for a new player: the album shows them, and
    // does not open them.
    for (int i = 0; i < 7; ++i) script += "tap " + kAlbum + "Next\n";
    script +=
        "frames 1\n"
        "expect text " +
        kAlbum +
        "Header/Name \"Storm Cache\"\n"
        "expect text " +
        kAlbum +
        "Header/Completion \"0 / 14\"\n"
        "expect interactable " +
        kAlbum +
        "ToCase false\n"
        "tap Canvas/NavBar/Cases\n"
        "frames 1\n"
        "expect active Canvas/Center/Cases/List/Case1/Complete false\n";
    const std::string file = scripts.str() + "/album.txt";
    WriteText(file, script);
    const Finished run = RunGame("--headless" + data + " --script '" + file + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
}  // namespace lootline::testing
