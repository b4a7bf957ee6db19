/*
 * Puts a kept version of the inventory file in place of one that is missing or cannot be read.
 * RunRestore goes from the harmless checks to the one step that changes files: it stops early if
 * the file is whole, or if no kept version is good. Only then are the ledger's rows read and
 * handed to the restore.
 */
#include "app/commands/restore_command.h"

#include <filesystem>
#include <ostream>
#include <vector>

#include "app/options.h"
#include "engine/services/data_dir.h"
#include "engine/services/disk_files.h"
#include "engine/services/pugi_xml.h"
#include "engine/services/sqlite_ledger.h"
#include "engine/services/sqlite_preference_store.h"
#include "engine/services/stderr_log.h"
#include "game_common/counted_text.h"
#include "player_data/inventory_backups.h"
#include "player_data/inventory_store.h"

namespace lootline {
namespace {

std::string Items(std::size_t n) { return CountedText(n, "item", "items"); }

// Looks for the database first, so a folder without one gives no rows and the preference store is
// not opened on it.
std::vector<LedgerRow> LedgerRows(const std::string& dataDir) {
    if (!std::filesystem::exists(std::filesystem::path(dataDir) / "prefs.sqlite3")) return {};
    engine::SqlitePreferenceStore prefs(dataDir);
    return engine::SqliteLedger(prefs.connection(), prefs.path()).Rows();
}

}  // namespace

int RunRestore(const std::optional<std::string>& dataDirOption, std::ostream& out, std::ostream& err) {
    try {
        const std::string dataDir = engine::ResolveDataDir(dataDirOption);
        engine::StderrLog log;
        engine::DiskFiles files(dataDir, log);
        const engine::PugiXml xml;
        const std::string path = InventoryStore::PathIn(dataDir);
        InventoryBackups backups(files, xml, path);
        // Tests whether there is a count, not whether it is above zero: a readable file with no
        // items is whole too.
        if (const auto items = backups.Whole(path)) {
            out << "lootline restore: " << path << " is read whole (" << Items(*items)
                << "); nothing to restore\n";
            return kExitOk;
        }
        // Worked out before the restore, which puts a file at this path and would make a missing
        // one look present.
        const std::string what = files.Exists(path) ? " cannot be read" : " is missing";
        if (!backups.NewestGood()) {
            out << "lootline restore: " << path << what << ", and no kept version of it can be read either; "
                << "nothing was changed\n";
            return kExitFailed;
        }
        const InventoryBackups::Restored restored = backups.RestoreNewest(LedgerRows(dataDir));
        out << "lootline restore: " << path << what;
        if (!restored.keptAs.empty()) out << "; it is kept as " << restored.keptAs;
        // The first count is that of the kept version, the last that of the file after the ledger
        // was applied, so the two may differ.
        out << "; " << restored.from.path << " (" << Items(restored.from.items)
            << "), brought up to date by the "
            << "ledger, is in its place: " << Items(restored.items) << "\n";
        return kExitOk;
    } catch (const std::exception& e) {
        err << "lootline restore: " << e.what() << "\n";
        return kExitBadInput;
    }
}

}  // namespace lootline
