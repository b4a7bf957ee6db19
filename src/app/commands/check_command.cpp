#include "app/commands/check_command.h"

#include <ostream>

#include "app/asset_paths.h"
#include "app/commands/scene_checks.h"
#include "app/options.h"
#include "game_common/counted_text.h"

namespace lootline {

int RunCheck(const CheckRequest& request, std::ostream& out, std::ostream& err) {
    std::unique_ptr<ToolScene> scene;
    try {
        scene = std::make_unique<ToolScene>(request.scene, 1);
    } catch (const std::exception& e) {
        err << "lootline check: " << e.what() << "\n";
        return kExitBadInput;
    }
    std::size_t errors = 0;
    for (const Problem& p : CheckScene(*scene, FindAssetsDir(AssetSearch::OfThisProcess()) / "sprites")) {
        errors += p.warning ? 0 : 1;
        out << scene->file() << ": " << p.path << ": " << (p.field.empty() ? "" : p.field + ": ")
            << (p.warning ? "warning: " : "") << p.wrong << "; expected " << p.right << "\n";
    }
    out << scene->file() << ": " << (errors == 0 ? "sound" : CountedText(errors, "problem", "problems"))
        << "\n";
    return errors == 0 ? kExitOk : kExitFailed;
}

}  // namespace lootline
