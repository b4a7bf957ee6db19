#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace lootline {

// `lootline restore [--data-dir DIR]`: when Date.xml cannot be read (or is gone), keeps it
// under a new name and puts the newest good kept version in its place, as the game's own
// offer does. Exit 0 when the file is whole or was restored, 1 when no kept version can be
// read either (nothing is changed), 2 when the data folder cannot be used.
int RunRestore(const std::optional<std::string>& dataDir, std::ostream& out, std::ostream& err);

}  // namespace lootline
