// What `lootline import` takes: a save checked the way the game reads it, refused whole with the
// reason otherwise, and explained in the ledger so that the audit passes after it.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "app/commands/audit_command.h"
#include "app/commands/import_check.h"
#include "engine/services/sqlite_ledger.h"
#include "engine/services/sqlite_preference_store.h"
#include "support/run_game.h"
#include "support/shipped_paths.h"
#include "support/temp_dir.h"

namespace lootline::testing {
namespace {

using engine::SavePart;

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A database part with these integer preferences, as the game stores them.
std::string Database(const std::vector<std::pair<std::string, std::int32_t>>& ints) {
    TempDir dir;
    {
        engine::SqlitePreferenceStore prefs(dir.str(), engine::SqliteLedger::kTables);
        for (const auto& [key, value] : ints) prefs.SetInt(key, value);
    }
    return Read(dir.path() / "prefs.sqlite3");
}

std::string Inventory(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string xml = "<root>\n";
    for (const auto& [id, idItems] : entries)
        xml += "  <InventoryDrop id=\"" + id + "\" idItems=\"" + idItems + "\" />\n";
    return xml + "</root>\n";
}

// "Coins" as stored: the wallet keeps the balance shifted.
constexpr std::int32_t kStoredZero = 0x5A17C0DE;

TEST(Import, WhatCannotBeReadAsTheGameReadsItIsRefusedWholeSayingWhy) {
    const std::string sound = Database({{"Coins", kStoredZero + 500}, {"id", 3}});
    const struct {
        const char* what;
        std::vector<SavePart> parts;
        const char* reason;
    } cases[] = {
        {"no database", {{"Date.xml", Inventory({{"2", "1"}, {"2", "4"}})}}, "holds no player database"},
        {"colliding ids",
         {{"prefs.sqlite3", sound}, {"Date.xml", Inventory({{"2", "1"}, {"2", "4"}})}},
         "does not rise"},
        {"not a store", {{"prefs.sqlite3", std::string(4096, 'x')}}, "not a sound SQLite store"},
        {"a store of another program",
         {{"prefs.sqlite3", Database({}).substr(0, 100) + std::string(4000, '\0')}},
         "not a sound SQLite store"},
        {"no room for another item",
         {{"prefs.sqlite3", Database({{"Coins", kStoredZero - 1}, {"id", 2147483647}})},
          {"Date.xml", Inventory({{"2147483647", "1"}})}},
         "leaves no room"},
        {"a counter past the limit", {{"prefs.sqlite3", Database({{"id", 2147483647}})}}, "out of range"},
        {"a counter below the file",
         {{"prefs.sqlite3", sound}, {"Date.xml", Inventory({{"9", "1"}})}},
         "is below save id 9"},
        {"a signed number",
         {{"prefs.sqlite3", sound}, {"Date.xml", Inventory({{"2", "+37"}})}},
         "plain 32-bit"},
        {"a blank before a number",
         {{"prefs.sqlite3", sound}, {"Date.xml", Inventory({{"2", " 37"}})}},
         "plain 32-bit"},
        {"hexadecimal", {{"prefs.sqlite3", sound}, {"Date.xml", Inventory({{"0x2", "1"}})}}, "plain 32-bit"},
        {"another element",
         {{"prefs.sqlite3", sound}, {"Date.xml", "<root><Drop id=\"2\" idItems=\"1\" /></root>"}},
         "is not an InventoryDrop"},
        {"not XML", {{"prefs.sqlite3", sound}, {"Date.xml", "<root>"}}, "not readable XML"},
        {"a negative balance",
         {{"prefs.sqlite3", Database({{"Coins", kStoredZero - 5}})}},
         "balance is below 0"},
        {"a negative counter", {{"prefs.sqlite3", Database({{"xp", -1}})}}, "xp is below 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SavePart> parts = c.parts;
        try {
            CheckAndExplainImport(parts);
            ADD_FAILURE() << "taken";
        } catch (const engine::SaveArchiveError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i].bytes, c.parts[i].bytes);
    }
}

// The shipped demo save holds a balance and eight items and no rows: the import adds the one row
// that brings them, and the audit of the imported player finds nothing unexplained.
TEST(Import, TheImportExplainsWhatItBringsSoThatTheAuditPasses) {
    TempDir data;
    std::vector<SavePart> parts = engine::ReadSave(kMinigamesDemoSave);
    CheckAndExplainImport(parts);
    for (const SavePart& part : parts) std::ofstream(data.path() / part.name, std::ios::binary) << part.bytes;
    const AuditInput input = ReadAuditInput(data.str());
    EXPECT_EQ(Audit(input).differences, std::vector<std::string>{});
    ASSERT_EQ(input.rows.size(), 1u);
    EXPECT_EQ(input.rows[0].action, "imported");
    EXPECT_EQ(input.rows[0].coinsAfter, 4000);
    EXPECT_EQ(input.rows[0].granted.size(), 8u);

    // Checked again, a save that is explained gains nothing.
    CheckAndExplainImport(parts);
    for (const SavePart& part : parts) std::ofstream(data.path() / part.name, std::ios::binary) << part.bytes;
    EXPECT_EQ(ReadAuditInput(data.str()).rows.size(), 1u);
}

// An import that a stop cut short is finished, or given up, by the next start, which tells the
// player which on the notice; the audit then finds nothing unexplained.
TEST(Import, AnImportCutShortEndsAtTheNextStartWhichSaysWhich) {
    for (const bool tookEffect : {true, false}) {
        SCOPED_TRACE(tookEffect ? "the mark written" : "before the mark");
        TempDir data, scripts;
        std::vector<SavePart> parts = engine::ReadSave(kMinigamesDemoSave);
        CheckAndExplainImport(parts);
        for (const SavePart& part : parts)
            std::ofstream(data.path() / (part.name + ".importing"), std::ios::binary) << part.bytes;
        if (tookEffect) std::ofstream(data.path() / "import.pending") << "prefs.sqlite3\nDate.xml\n";
        const std::string script = (scripts.path() / "told.txt").string();
        std::ofstream(script) << "expect text Canvas/Notice/Panel/Text \""
                              << (tookEffect
                                      ? "The import stopped last time was finished: the imported player is "
                                        "yours now."
                                      : "The import stopped last time did not take effect: your player is "
                                        "as it was.")
                              << "\"\n";
        const Finished run =
            RunGame("--headless --locale en --data-dir '" + data.str() + "' --script '" + script + "'");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(std::filesystem::exists(data.path() / "Date.xml"), tookEffect);
        const Finished audit = RunGame("audit --data-dir '" + data.str() + "'");
        EXPECT_EQ(audit.exitCode, 0) << audit.output;
    }
}

}  // namespace
}  // namespace lootline::testing
