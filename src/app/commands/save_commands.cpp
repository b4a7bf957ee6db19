/*
 * Carries out the export and import of a player's progress: each command resolves the data folder,
 * hands the work to the save archive and reports the result. Failures arrive as exceptions and end
 * as a message and kExitBadInput.
 */
#include "app/commands/save_commands.h"

#include <filesystem>
#include <ostream>
#include <vector>

#include "app/commands/import_check.h"
#include "app/options.h"
#include "engine/services/data_dir.h"
#include "engine/services/disk_files.h"
#include "engine/services/save_archive.h"
#include "engine/services/stderr_log.h"

namespace lootline {

int RunExport(const SaveRequest& request, std::ostream& out, std::ostream& err) {
    try {
        const std::string dataDir = engine::ResolveDataDir(request.dataDir);
        engine::ExportSave(dataDir, request.file);
        out << "lootline export: the progress in " << dataDir << " is saved in " << request.file << "\n";
        return kExitOk;
    } catch (const std::exception& e) {
        err << "lootline export: " << e.what() << "\n";
        return kExitBadInput;
    }
}

int RunImport(const SaveRequest& request, std::ostream& out, std::ostream& err) {
    try {
        const std::string dataDir = engine::ResolveDataDir(request.dataDir);
        // The archive is read and checked before the data folder is created or written, so a file
        // that fails either step leaves the folder as it was. The check returns nothing that is
        // used here; it can stop the import only by throwing.
        std::vector<engine::SavePart> parts = engine::ReadSave(request.file);
        CheckAndExplainImport(parts);
        engine::StderrLog log;
        std::filesystem::create_directories(dataDir);
        engine::DiskFiles files(dataDir, log);
        const std::filesystem::path before = engine::ImportSave(parts, dataDir, files);
        out << "lootline import: the progress in " << request.file << " is now the player's in " << dataDir;
        // The path is empty when there is no kept copy to name, and the clause is then left out.
        if (!before.empty()) out << "; what it replaced is kept in " << before.string();
        out << "\n";
        return kExitOk;
    } catch (const std::exception& e) {
        err << "lootline import: " << e.what() << "; nothing was changed\n";
        return kExitBadInput;
    }
}

}  // namespace lootline
