#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace lootline {

struct SaveRequest {
    std::optional<std::string> dataDir;  // none: the game's own data folder
    std::string file;
};

// `lootline export FILE`: the whole of the player's progress into one file.
int RunExport(const SaveRequest& request, std::ostream& out, std::ostream& err);

// `lootline import FILE`: the progress in FILE in place of the player's; a file that is not
// whole or not ours is refused with exit 2 and nothing changes.
int RunImport(const SaveRequest& request, std::ostream& out, std::ostream& err);

}  // namespace lootline
