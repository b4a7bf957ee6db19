#include <ostream>

#include "app/commands/commands.h"
#include "app/commands/save_commands.h"
#include "app/options.h"

// In the browser nobody types a command: the page runs one tool, the import of a copy the
// player chose in the settings, always as `import FILE --data-dir DIR` (web/page.js). So the
// browser's build answers that call alone, and leaves the desktop's command line, its other
// tools and the library that parses them out of what a first visit downloads.
namespace lootline {

std::optional<int> RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                              const FontOpener&) {
    if (args.empty() || args.front() != "import") return std::nullopt;
    if (args.size() != 4 || args[2] != "--data-dir") {
        err << "lootline import: the page calls it as 'import FILE --data-dir DIR'\n";
        return kExitBadInput;
    }
    return RunImport(SaveRequest{.dataDir = args[3], .file = args[1]}, out, err);
}

}  // namespace lootline
