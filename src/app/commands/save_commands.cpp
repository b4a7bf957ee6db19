/*
 * Runs the export and import of a player's progress as commands. Both settle the data folder
 * first, leave the work to the save archive, and turn an exception into a message on err and
 * kExitBadInput.
 */
#include "app/commands/save_commands.h"

#include <filesystem>
#include <ostream>

#include "app/options.h"
#include "engine/services/data_dir.h"
#include "engine/services/save_archive.h"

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
        // The returned path is empty when there is nothing kept to report. It is printed through
        // string() because streaming a path directly would put quotes around it.
        const std::filesystem::path before = engine::ImportSave(request.file, dataDir);
        out << "lootline import: the progress in " << request.file << " is now the player's in " << dataDir;
        if (!before.empty()) out << "; what it replaced is kept in " << before.string();
        out << "\n";
        return kExitOk;
    } catch (const std::exception& e) {
        // This promise rests on ImportSave throwing only while the folder is unchanged, so no
        // other changing step belongs in this try.
        err << "lootline import: " << e.what() << "; nothing was changed\n";
        return kExitBadInput;
    }
}

}  // namespace lootline
