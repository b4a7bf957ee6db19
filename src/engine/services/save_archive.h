#pragma once

#include <filesystem>
#include <stdexcept>

namespace lootline::engine {

// A save file that cannot be taken: not ours, cut short, or changed since it was written.
struct SaveArchiveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole of a player's progress in one file: the player's database (preferences and every
// table beside them, as one consistent snapshot) and the inventory file. Each part carries its
// size and checksum, and the file ends with a checksum of all of it, so a file cut short or
// altered is refused whole.
void ExportSave(const std::filesystem::path& dataDir, const std::filesystem::path& file);

// Puts the progress in `file` in place of what `dataDir` holds. The file is read and checked
// whole first: a file that is not whole or not ours throws SaveArchiveError and changes
// nothing. The progress it replaces is first exported beside it, into the first free
// "progress-before-import-N.lootline", whose path it returns (empty when the folder held no
// progress). The game must not be running on that folder.
std::filesystem::path ImportSave(const std::filesystem::path& file, const std::filesystem::path& dataDir);

}  // namespace lootline::engine
