#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files.h"

namespace lootline::engine {

// A save file that cannot be taken: not ours, cut short, or changed since it was written.
struct SaveArchiveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The parts a save holds, by their names in the data folder.
inline constexpr const char* kSaveDatabase = "prefs.sqlite3";
inline constexpr const char* kSaveInventory = "Date.xml";

// One part of a save: the name of its file in the data folder and its bytes.
struct SavePart {
    std::string name;
    std::string bytes;
};

// The whole of a player's progress in one file: the player's database (preferences and every
// table beside them, as one consistent snapshot) and the inventory file. Each part carries its
// size and checksum, and the file ends with a checksum of all of it, so a file cut short or
// altered is refused whole.
void ExportSave(const std::filesystem::path& dataDir, const std::filesystem::path& file);

// The parts of a save file, read and checked whole: a file that is not whole or not ours, or
// that is no regular file of a sane size, throws SaveArchiveError.
std::vector<SavePart> ReadSave(const std::filesystem::path& file);

// Puts `parts` in place of what `dataDir` holds, as one change: a stop at any moment leaves the
// old progress or, once FinishImport has run (every start runs it), the imported one, whole.
// The parts are first written aside, then a mark that they are to be used, which is the moment
// the import takes effect. The progress it replaces is first exported beside it, into the first
// free "progress-before-import-N.lootline", whose path it returns (empty when the folder held
// no progress). The game must not be running on that folder.
std::filesystem::path ImportSave(const std::vector<SavePart>& parts, const std::filesystem::path& dataDir,
                                 Files& files);

// What FinishImport found of an import that a stop cut short.
enum class ImportEnd {
    None,       // no import was under way
    Finished,   // it had taken effect, and is now finished: the imported progress is in place
    Abandoned,  // it stopped before taking effect: the progress is as it was, what it wrote aside is gone
};

// Brings an import that a stop cut short to one end or the other, before anything opens the
// player's data.
ImportEnd FinishImport(const std::filesystem::path& dataDir, Files& files);

}  // namespace lootline::engine
