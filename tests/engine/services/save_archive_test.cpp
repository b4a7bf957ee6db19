#include "engine/services/save_archive.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "engine/services/disk_files.h"
#include "engine/services/sqlite_preference_store.h"
#include "engine/services/stderr_log.h"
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

// The import as `lootline import` makes it, without the checks of what it brings.
fs::path Import(const fs::path& file, const fs::path& dataDir) {
    StderrLog log;
    fs::create_directories(dataDir);
    DiskFiles files(dataDir.string(), log);
    return ImportSave(ReadSave(file), dataDir, files);
}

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
    Import(out.path() / "save", to.path());
    // The database imported is the one exported, to the byte (found, not printed: it is binary).
    const std::string database = Read(to.path() / "prefs.sqlite3");
    ASSERT_FALSE(database.empty());
    EXPECT_NE(Read(out.path() / "save").find("prefs.sqlite3 " + std::to_string(database.size()) + " "),
              std::string::npos);
    EXPECT_NE(Read(out.path() / "save").find(database), std::string::npos);
    EXPECT_EQ(Read(to.path() / "Date.xml"), kInventory);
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
        SqlitePreferenceStore prefs(to.str());
        prefs.SetInt("Coins", 5);
    }
    Write(to.path() / "Date.xml", "<root />\n");
    std::string flipped = good;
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
        EXPECT_THROW(Import(out.path() / "bad", to.path()), SaveArchiveError);
        EXPECT_EQ(Read(to.path() / "Date.xml"), "<root />\n");
        EXPECT_EQ(SqlitePreferenceStore(to.str()).GetInt("Coins"), 5);
    }
}

TEST(SaveArchive, AnImportKeepsTheProgressItReplacesInAnExportBesideIt) {
    TempDir from, to, out;
    MakePlayer(from.path());
    ExportSave(from.path(), out.path() / "save");
    EXPECT_EQ(Import(out.path() / "save", to.path()), fs::path());
    {
        SqlitePreferenceStore prefs(to.str());
        prefs.SetInt("Coins", 99);
    }
    Write(to.path() / "Date.xml", "<root />\n");
    Write(to.path() / "prefs.sqlite3.1", "a kept copy of the player replaced");
    const fs::path before = Import(out.path() / "save", to.path());
    EXPECT_EQ(before, to.path() / "progress-before-import-1.lootline");
    // A copy of the replaced player's store would be offered as the imported player's.
    EXPECT_FALSE(fs::exists(to.path() / "prefs.sqlite3.1"));
    EXPECT_EQ(SqlitePreferenceStore(to.str()).GetInt("Coins"), 1234);
    // Importing the kept file gives the replaced progress back, and keeps the imported one.
    EXPECT_EQ(Import(before, to.path()), to.path() / "progress-before-import-2.lootline");
    EXPECT_EQ(SqlitePreferenceStore(to.str()).GetInt("Coins"), 99);
    EXPECT_EQ(Read(to.path() / "Date.xml"), "<root />\n");
}

// Stops the import at one of its writes, as a power cut would: the write does not happen.
class StoppingFiles : public DiskFiles {
public:
    StoppingFiles(const fs::path& dir, Log& log, int stopAt)
        : DiskFiles(dir.string(), log), stopAt_(stopAt) {}
    void WriteAllText(const std::string& path, std::string_view text) override {
        if (++writes_ == stopAt_) throw std::runtime_error("stopped");
        DiskFiles::WriteAllText(path, text);
    }
    int writes() const { return writes_; }

private:
    int stopAt_;
    int writes_ = 0;
};

// Stopped at any write, the next start finds the old player or the imported one, whole, and
// says which; nothing the import wrote aside is left behind.
TEST(SaveArchive, AnImportStoppedAtAnyWriteLeavesOnePlayerWholeAndSaysWhich) {
    TempDir from, out;
    MakePlayer(from.path());
    ExportSave(from.path(), out.path() / "save");
    const std::vector<SavePart> parts = ReadSave(out.path() / "save");
    StderrLog log;
    bool finished = false;
    for (int stopAt = 1; !finished; ++stopAt) {
        SCOPED_TRACE("stopped at write " + std::to_string(stopAt));
        TempDir to;
        {
            SqlitePreferenceStore prefs(to.str());
            prefs.SetInt("Coins", 5);
        }
        Write(to.path() / "Date.xml", "<root />\n");
        StoppingFiles files(to.path(), log, stopAt);
        try {
            ImportSave(parts, to.path(), files);
            finished = true;
        } catch (const std::runtime_error&) {}
        DiskFiles next(to.str(), log);
        const ImportEnd end = FinishImport(to.path(), next);
        const bool imported = SqlitePreferenceStore(to.str()).GetInt("Coins") == 1234;
        EXPECT_EQ(Read(to.path() / "Date.xml"), imported ? kInventory : "<root />\n");
        // Stopped before it wrote anything aside, there is nothing to tell.
        if (finished)
            EXPECT_EQ(end, ImportEnd::None);
        else
            EXPECT_EQ(end == ImportEnd::Finished, imported);
        EXPECT_TRUE(imported || !finished);
        EXPECT_EQ(FinishImport(to.path(), next), ImportEnd::None);
        for (const auto& entry : fs::directory_iterator(to.path()))
            EXPECT_EQ(entry.path().string().find(".importing"), std::string::npos) << entry.path();
        ASSERT_LT(stopAt, 20);
    }
}

}  // namespace
}  // namespace lootline::engine
