#include "app/commands/restore_command.h"

#include <ostream>

#include "app/options.h"
#include "engine/services/data_dir.h"
#include "engine/services/disk_files.h"
#include "engine/services/pugi_xml.h"
#include "engine/services/stderr_log.h"
#include "player_data/inventory_backups.h"

namespace lootline {
namespace {

std::string Items(std::size_t n) { return std::to_string(n) + (n == 1 ? " item" : " items"); }

}  // namespace

int RunRestore(const std::optional<std::string>& dataDirOption, std::ostream& out, std::ostream& err) {
    try {
        const std::string dataDir = engine::ResolveDataDir(dataDirOption);
        engine::StderrLog log;
        engine::DiskFiles files(dataDir, log);
        const engine::PugiXml xml;
        const std::string path = dataDir + "/Date.xml";
        InventoryBackups backups(files, xml, path);
        if (const auto items = backups.Whole(path)) {
            out << "lootline restore: " << path << " is read whole (" << Items(*items) << "); nothing to restore\n";
            return kExitOk;
        }
        const std::string what = files.Exists(path) ? " cannot be read" : " is missing";
        if (!backups.NewestGood()) {
            out << "lootline restore: " << path << what << ", and no kept version of it can be read either; "
                << "nothing was changed\n";
            return kExitFailed;
        }
        const InventoryBackups::Restored restored = backups.RestoreNewest();
        out << "lootline restore: " << path << what;
        if (!restored.keptAs.empty()) out << "; it is kept as " << restored.keptAs;
        out << "; " << restored.from.path << " (" << Items(restored.from.items) << ") is in its place\n";
        return kExitOk;
    } catch (const std::exception& e) {
        err << "lootline restore: " << e.what() << "\n";
        return kExitBadInput;
    }
}

}  // namespace lootline
