/*
 * Vets the parts of a save and makes its ledger account for what it brings. The inventory is
 * parsed and held to a strict form first; the database bytes then go into a temporary folder,
 * where plain SQLite inspects them read-only before the game's own store opens the copy.
 * Inventory, balance and ledger rows meet in one AuditInput, from which a balancing row is worked
 * out, written if it changes anything, and audited. The caller's database bytes are replaced after
 * that audit passes.
 */
#include "app/commands/import_check.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sqlite3.h>
#include <string>

#include "app/commands/audit_command.h"
#include "engine/services/pugi_xml.h"
#include "engine/services/sqlite_ledger.h"
#include "engine/services/sqlite_preference_store.h"
#include "player_data/coins.h"
#include "player_data/inventory_entry.h"
#include "player_data/ledger_explanation.h"

namespace lootline {
namespace {

using engine::SaveArchiveError;
using engine::SavePart;

// Room for a hundred million more items under the 32-bit limit of a save id: a save whose
// counter is near the limit could never keep an item again.
constexpr std::int32_t kMostSaveId = 2'047'483'647;

// It does not return, so the code after a check can rely on what was checked; unwinding removes
// the temporary folder if one exists.
[[noreturn]] void Refuse(const std::string& why) { throw SaveArchiveError(why); }

// The entries of the inventory part, read as the game reads them and held to the form it writes.
std::vector<LedgerItem> InventoryOf(const std::string& text) {
    XmlDocument document;
    try {
        document = engine::PugiXml().Parse(text);
    } catch (const XmlError& e) {
        Refuse(std::string("Date.xml is not readable XML: ") + e.what());
    }
    if (document.root.name != "root") Refuse("Date.xml: the document element is not root");
    std::vector<LedgerItem> entries;
    // Starting at 0 makes the first save id at least 1, and strict rising rules out duplicates:
    // ids 3, 7, 7 are refused at entry 3. The last entry therefore holds the highest id, which the
    // counter check in CheckAndExplainImport relies on.
    std::int64_t last = 0;
    for (const XmlElement& entry : document.root.children) {
        const std::string where = "Date.xml: entry " + std::to_string(entries.size() + 1);
        if (!IsInventoryEntry(entry)) Refuse(where + " is not an " + std::string(kInventoryEntry));
        if (entry.attributes.size() != 2 || !entry.children.empty())
            Refuse(where + " holds more than its id and idItems");
        const auto id = EntryNumberOf(entry, "id");
        const auto idItems = EntryNumberOf(entry, "idItems");
        if (!id || !idItems) Refuse(where + ": id and idItems must be plain 32-bit numbers");
        if (*id <= last)
            Refuse(where + ": save id " + std::to_string(*id) + " does not rise above the one before");
        if (*id > kMostSaveId)
            Refuse(where + ": save id " + std::to_string(*id) + " leaves no room for more items");
        if (*idItems < 0) Refuse(where + ": item " + std::to_string(*idItems) + " is no item");
        last = *id;
        entries.push_back({*id, *idItems});
    }
    return entries;
}

// Gives the first column of the first row, or an empty string when the statement fails, has no row
// or yields NULL, so callers just compare with the text they expect. The text is copied before
// finalize, which frees it.
std::string Single(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::string value;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        value = text ? text : "";
    }
    sqlite3_finalize(statement);
    return value;
}

// The database part on its own before the game's store opens it: SQLite's own check, and the
// game's table of preferences (a store from before the ledger gains its tables when it opens).
void CheckStore(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    const bool opened = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    const std::string check = opened ? Single(db, "PRAGMA integrity_check") : "";
    // A missing table has no columns, so group_concat gives NULL and Single an empty string, which
    // the comparison below refuses too.
    const std::string tables =
        opened ? Single(db, "SELECT group_concat(name, ',') FROM pragma_table_info('prefs')") : "";
    sqlite3_close(db);
    if (check != "ok")
        Refuse("prefs.sqlite3 is not a sound SQLite store" + (check.empty() ? "" : ": " + check));
    if (tables != "key,type,value") Refuse("prefs.sqlite3 does not hold the game's preferences");
}

struct Folder {
    std::filesystem::path path;
    Folder() {
        std::string name = (std::filesystem::temp_directory_path() / "lootline-import-XXXXXX").string();
        // mkdtemp writes the unique name over the X's in this same string, so path is taken from
        // it afterwards.
        if (!::mkdtemp(name.data())) Refuse("cannot make a folder to check the save in");
        path = name;
    }
    ~Folder() {
        std::error_code ignored;
        // The error_code form reports a failure without throwing, as this also runs while a
        // refusal unwinds.
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

void CheckAndExplainImport(std::vector<SavePart>& parts) {
    SavePart* database = nullptr;
    const SavePart* inventory = nullptr;
    for (SavePart& part : parts) {
        if (part.name == engine::kSaveDatabase)
            database = &part;
        else
            inventory = &part;
    }
    if (!database || database->bytes.empty()) Refuse("the save holds no player database");
    const std::vector<LedgerItem> entries =
        inventory ? InventoryOf(inventory->bytes) : std::vector<LedgerItem>{};

    Folder folder;
    const std::filesystem::path file = folder.path / engine::kSaveDatabase;
    // The unnamed stream closes at the end of this statement, before SQLite opens the file.
    std::ofstream(file, std::ios::binary) << database->bytes;
    CheckStore(file);
    AuditInput input;
    {
        // The ledger works on the connection that prefs opens, so prefs is declared first and
        // destroyed last. Both end with this block, before the file is read back.
        engine::SqlitePreferenceStore prefs(folder.path.string(), engine::SqliteLedger::kTables);
        engine::SqliteLedger ledger(prefs.connection(), prefs.path());
        const std::int32_t counter = prefs.GetInt("id");
        if (counter < 0 || counter > kMostSaveId)
            Refuse("its save-id counter " + std::to_string(counter) + " is out of range");
        // Ids rise, so back() is the highest: with 40 there, a counter of 40 passes and 39 is
        // refused.
        if (!entries.empty() && counter < entries.back().idSaveItems)
            Refuse("its save-id counter " + std::to_string(counter) + " is below save id " +
                   std::to_string(entries.back().idSaveItems) + " of Date.xml");
        for (const char* key : {"xp", "LVL", "OpenCaseInt", "OpenRouletteInt"}) {
            if (prefs.GetInt(key) < 0) Refuse(std::string("its counter ") + key + " is below 0");
        }
        input.rows = ledger.Rows();
        input.pending = ledger.Pending();
        if (prefs.HasKey("Coins")) input.balance = Coins::BalanceOf(prefs.GetInt("Coins"));
        if (input.balance && *input.balance < 0) Refuse("its balance is below 0");
        input.inventory = entries;
        LedgerRow row =
            ExplainingRow(LedgerAction::Imported, input.rows, input.pending, input.inventory, input.balance);
        // A save that its own rows already explain gets no extra row. Otherwise the same row goes
        // to the database and to input.rows, so the audit below takes it into account without
        // reading the ledger again.
        if (!ChangesNothing(row)) {
            ledger.Write({{}, {row}, {}, 0});
            input.rows.push_back(std::move(row));
        }
        const AuditResult audit = Audit(input);
        if (!audit.differences.empty())
            Refuse("its ledger does not explain it: " + audit.differences.front());
    }
    // The store closed, its log folded in: the file is the whole database.
    std::ifstream in(file, std::ios::binary);
    database->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) Refuse("cannot read the checked database back");
}

}  // namespace lootline
