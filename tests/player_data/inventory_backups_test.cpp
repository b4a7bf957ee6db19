// The inventory's kept versions: only files read whole are kept, and going back takes the
// newest good one, whichever of the three that is.

#include "player_data/inventory_backups.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/services/capturing_log.h"
#include "engine/services/disk_files.h"
#include "engine/services/pugi_xml.h"
#include "player_data/inventory_store.h"
#include "player_data_fixture.h"

namespace lootline::testing {
namespace {

// This is byte for byte what the store writes: two spaces of indent, a space before "/>" and a
// final newline. The tests compare whole files as text, so a change in the serializer's layout
// fails here too.
const std::string kOne = "<root>\n  <InventoryDrop id=\"2\" idItems=\"1\" />\n</root>\n";
const std::string kTwo =
    "<root>\n  <InventoryDrop id=\"2\" idItems=\"1\" />\n  <InventoryDrop id=\"3\" idItems=\"4\" "
    "/>\n</root>\n";
// Good content laid out on a single line, unlike what the serializer writes. A restore of this
// version therefore shows whether the text was copied or parsed and written anew.
const std::string kThree =
    "<root><InventoryDrop id=\"2\" idItems=\"1\"/><InventoryDrop id=\"3\" idItems=\"4\"/>"
    "<InventoryDrop id=\"4\" idItems=\"0\"/></root>";
// The two ways to be damaged: this one breaks off inside a tag and is no XML at all, while
// kBadEntry parses but holds an item index that is no number. Neither may be restored.
const std::string kCut = "<root><InventoryDrop id=\"2\"";
const std::string kBadEntry = "<root><InventoryDrop id=\"2\" idItems=\"sword\"/></root>";

TEST(InventoryVersions, AWriteKeepsTheFileItReplacedOnlyWhenItWasReadWhole) {
    const SceneFile scene(R"({"objects": [{"name": "Camera", "components": [{"type": "Inventory"}]}]})");
    TestGame game;
    game.Start(scene.path());
    game.Awaken();
    InventoryStore& inventory = InventoryStore::Of(game.platform());
    const std::string path = game.dataDir() + "/Date.xml";

    inventory.SaveInventory(inventory.NewInventoryEntry(1));
    inventory.SaveInventory(inventory.NewInventoryEntry(4));
    EXPECT_EQ(ReadText(path), kTwo);
    EXPECT_EQ(ReadText(path + ".1"), kOne);
    // Taking out save id 3 is a write like the others, so the versions move up by one: the
    // two-entry file becomes .1 and the one-entry file goes from .1 to .2.
    inventory.CraftingDropDellit(3);
    EXPECT_EQ(ReadText(path), kOne);
    EXPECT_EQ(ReadText(path + ".1"), kTwo);
    EXPECT_EQ(ReadText(path + ".2"), kOne);

    // An entry that cannot be read makes the file no version worth going back to, though an
    // append still carries it over.
    WriteText(path, kBadEntry);
    // Had the bad file been kept, it would now be .1, with kTwo pushed to .2 and kOne to .3. Both
    // staying where they were, and no .3, shows that nothing moved.
    inventory.SaveInventory(inventory.NewInventoryEntry(0));
    EXPECT_EQ(ReadText(path + ".1"), kTwo);
    EXPECT_EQ(ReadText(path + ".2"), kOne);
    EXPECT_FALSE(std::filesystem::exists(path + ".3"));
}

// restoredFrom counts from 1 like the file suffixes, so the matching text is versions[restoredFrom
// - 1].
struct Case {
    const char* name;
    std::vector<std::string> versions;  // Date.xml.1, .2, .3; "" for none
    int restoredFrom;                   // 0: none is good
};

TEST(InventoryVersions, RestoreTakesTheNewestGoodVersionAndKeepsTheUnreadableFile) {
    const Case cases[] = {
        {"the newest", {kThree, kTwo, kOne}, 1},
        {"past a damaged newest", {kCut, kTwo, kOne}, 2},
        {"past a missing and a damaged one", {"", kBadEntry, kOne}, 3},
        {"none good", {kCut, "", "<other/>"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so the numbering of the unreadable files starts at 1 again.
        TempDir dir;
        engine::CapturingLog log;
        engine::DiskFiles files(dir.str(), log);
        const engine::PugiXml xml;
        const std::string path = dir.str() + "/Date.xml";
        WriteText(path, kCut);
        for (int n = 1; n <= 3; ++n) {
            // An empty string leaves the file out altogether, so it tests a missing version and
            // not an empty one.
            if (!c.versions[n - 1].empty()) WriteText(path + "." + std::to_string(n), c.versions[n - 1]);
        }
        InventoryBackups backups(files, xml, path);
        // With no good version the restore must throw before it touches anything: the damaged file
        // keeps its name and its bytes, and no unreadable copy appears. "<other/>" parses, yet
        // does not count as good.
        if (c.restoredFrom == 0) {
            EXPECT_FALSE(backups.NewestGood());
            EXPECT_THROW(backups.RestoreNewest({}), FileError);
            EXPECT_EQ(ReadText(path), kCut);
            EXPECT_FALSE(std::filesystem::exists(path + ".unreadable-1"));
            continue;
        }
        const InventoryBackups::Restored restored = backups.RestoreNewest({});
        const std::string& good = c.versions[c.restoredFrom - 1];
        EXPECT_EQ(restored.from.path, path + "." + std::to_string(c.restoredFrom));
        EXPECT_EQ(restored.keptAs, path + ".unreadable-1");
        // The restored file is the version parsed and serialized again. For kThree this differs
        // from the version's own bytes, which the check of restored.from.path expects unchanged.
        EXPECT_EQ(ReadText(path), xml.Serialize(xml.Parse(good).root));
        EXPECT_EQ(ReadText(path + ".unreadable-1"), kCut);
        // The versions stay, and a second unreadable file gets a name of its own.
        EXPECT_EQ(ReadText(restored.from.path), good);
        // Going back a second time works because the first restore used up no version. The number
        // moves on to 2, so the file set aside earlier is not overwritten.
        WriteText(path, kBadEntry);
        EXPECT_EQ(backups.RestoreNewest({}).keptAs, path + ".unreadable-2");
        EXPECT_EQ(ReadText(path + ".unreadable-1"), kCut);
        EXPECT_EQ(ReadText(path + ".unreadable-2"), kBadEntry);
    }
}

TEST(InventoryVersions, TheLedgerBringsAnOlderVersionUpToDate) {
    const engine::PugiXml xml;
    XmlDocument version = xml.Parse(
        "<root><InventoryDrop id=\"9\" idItems=\"6\"/><InventoryDrop id=\"2\" idItems=\"1\"/>"
        "<InventoryDrop id=\"3\" idItems=\"4\"/></root>");
    // In each row the first list holds what left the inventory and the second what came in, as
    // save id and item index. The version already has 2, so its "kept" row must not add it twice;
    // 5 was kept and then sold, so it ends up absent.
    const std::vector<LedgerRow> rows = {
        {0, "kept", 0, 0, {}, {{2, 1}}},  {0, "kept", 0, 0, {}, {{3, 4}}},
        {0, "sold", 0, 10, {{0, 5}}, {}},  // sold at once: never owned
        {0, "kept", 0, 0, {}, {{4, 7}}},  {0, "sold", 0, 20, {{3, 4}}, {}},
        {0, "kept", 0, 0, {}, {{5, 2}}},  {0, "sold", 0, 30, {{5, 2}}, {}},
    };
    InventoryBackups::BringUpToDate(version, rows);
    // 9 came before the ledger and stays; 3 was sold since the version; 4 was kept since.
    EXPECT_EQ(
        xml.Serialize(version.root),
        "<root>\n  <InventoryDrop id=\"9\" idItems=\"6\" />\n  <InventoryDrop id=\"2\" idItems=\"1\" />\n"
        "  <InventoryDrop id=\"4\" idItems=\"7\" />\n</root>\n");
}

}  // namespace
}  // namespace lootline::testing
