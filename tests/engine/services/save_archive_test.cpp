/*
 * Runs saves through export and import between temporary folders and checks the files that come
 * out. MakePlayer fills a folder with a preference database and an inventory file, ExportSave
 * packs them into one file, and ImportSave unpacks that into another folder. The tests cover a
 * faithful copy, the refusal of damaged input with the target untouched, and the export that an
 * import makes of the progress it replaces. Stores that prepare a folder are closed before the
 * folder is exported or imported into.
 */
#include "engine/services/save_archive.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "engine/services/sqlite_preference_store.h"
#include "support/temp_dir.h"

namespace lootline::engine {
namespace {

using lootline::testing::TempDir;
namespace fs = std::filesystem;

// Reads in binary mode so that no byte is translated. A file that cannot be opened gives an empty
// string, not an error.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The stream is a temporary, so the file is closed and its bytes are written by the end of the
// statement.
void Write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

const std::string kInventory = "<root>\n  <Drop id=\"2\" idItems=\"7\" />\n</root>\n";

// A player with a balance, a name and one kept item.
void MakePlayer(const fs::path& dir) {
    // Local to the function, so the database is closed before a caller exports the folder.
    SqlitePreferenceStore prefs(dir.string());
    prefs.SetInt("Coins", 1234);
    prefs.SetString("Name", "Мира");
    prefs.SetInt("id", 2);
    Write(dir / "Date.xml", kInventory);
}

TEST(SaveArchive, AnExportImportedElsewhereIsThePlayerAgainByteForByte) {
    TempDir from, to, out;
    MakePlayer(from.path());
    ExportSave(from.path(), out.path() / "save");
    ImportSave(out.path() / "save", to.path());
    // The database imported is the one exported, to the byte (found, not printed: it is binary).
    const std::string database = Read(to.path() / "prefs.sqlite3");
    // An empty string is found in any text, so without this check the search for the database
    // below would prove nothing.
    ASSERT_FALSE(database.empty());
    // A part is announced by its name and its size in decimal: a database of 8192 bytes gives
    // "prefs.sqlite3 8192 ".
    EXPECT_NE(Read(out.path() / "save").find("prefs.sqlite3 " + std::to_string(database.size()) + " "),
              std::string::npos);
    // The bytes stand in the archive as they are, neither compressed nor encoded.
    EXPECT_NE(Read(out.path() / "save").find(database), std::string::npos);
    EXPECT_EQ(Read(to.path() / "Date.xml"), kInventory);
    // Opened after the files were compared, since an open store may change its own file.
    SqlitePreferenceStore prefs(to.str());
    EXPECT_EQ(prefs.GetInt("Coins"), 1234);
    EXPECT_EQ(prefs.GetString("Name"), "Мира");
}

TEST(SaveArchive, AFileThatIsNotWholeOrNotOursIsRefusedAndChangesNothing) {
    TempDir from, to, out;
    MakePlayer(from.path());
    ExportSave(from.path(), out.path() / "save");
    const std::string good = Read(out.path() / "save");
    {
        // The target gets 5 coins, not the exported 1234, so a partly done import would show.
        SqlitePreferenceStore prefs(to.str());
        prefs.SetInt("Coins", 5);
    }
    Write(to.path() / "Date.xml", "<root />\n");
    std::string flipped = good;
    // Flips one bit in the middle and leaves the size alone, so a check of lengths cannot catch
    // it.
    flipped[flipped.size() / 2] ^= 0x20;
    const std::pair<const char*, std::string> bad[] = {
        {"cut short", good.substr(0, good.size() - 10)},
        {"cut inside a part", good.substr(0, good.size() / 2)},
        {"a byte changed", flipped},
        {"not ours", "<root />\n"},
        {"empty", ""},
    };
    for (const auto& [what, bytes] : bad) {
        SCOPED_TRACE(what);
        Write(out.path() / "bad", bytes);
        EXPECT_THROW(ImportSave(out.path() / "bad", to.path()), SaveArchiveError);
        EXPECT_EQ(Read(to.path() / "Date.xml"), "<root />\n");
        // The temporary store is closed again at the end of this statement, before the next
        // import.
        EXPECT_EQ(SqlitePreferenceStore(to.str()).GetInt("Coins"), 5);
    }
}

TEST(SaveArchive, AnImportKeepsTheProgressItReplacesInAnExportBesideIt) {
    TempDir from, to, out;
    MakePlayer(from.path());
    ExportSave(from.path(), out.path() / "save");
    // The target folder is still empty, so there is no progress to keep and the returned path is
    // empty.
    EXPECT_EQ(ImportSave(out.path() / "save", to.path()), fs::path());
    {
        SqlitePreferenceStore prefs(to.str());
        prefs.SetInt("Coins", 99);
    }
    Write(to.path() / "Date.xml", "<root />\n");
    // Now there is something to replace: 99 coins and an empty inventory go into the kept file
    // before the import puts 1234 back.
    const fs::path before = ImportSave(out.path() / "save", to.path());
    EXPECT_EQ(before, to.path() / "progress-before-import-1.lootline");
    EXPECT_EQ(SqlitePreferenceStore(to.str()).GetInt("Coins"), 1234);
    // Importing the kept file gives the replaced progress back, and keeps the imported one.
    EXPECT_EQ(ImportSave(before, to.path()), to.path() / "progress-before-import-2.lootline");
    // The first kept file still holds the 99 coins because the second import took the next number
    // instead of writing over it.
    EXPECT_EQ(SqlitePreferenceStore(to.str()).GetInt("Coins"), 99);
    EXPECT_EQ(Read(to.path() / "Date.xml"), "<root />\n");
}

}  // namespace
}  // namespace lootline::engine
