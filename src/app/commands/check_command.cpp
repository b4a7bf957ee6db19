/*
 * Loads a scene, opens the fonts if it can, and prints what CheckScene finds in it. A scene that
 * does not load ends the run with the bad-input code, while absent fonts only cost the label
 * measurements. Warnings are printed but do not count towards the failed code.
 */
#include "app/commands/check_command.h"

#include <ostream>

#include "app/asset_paths.h"
#include "app/commands/scene_checks.h"
#include "app/options.h"
#include "engine/services/capturing_log.h"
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
    const std::filesystem::path assets = FindAssetsDir(AssetSearch::OfThisProcess());
    // Declared before fonts, so it is destroyed after them: the log must outlive what the opener
    // returns.
    engine::CapturingLog fontLog;
    std::string why = "this program has no fonts";
    std::unique_ptr<engine::TextMetrics> fonts =
        request.fonts ? request.fonts((assets / "fonts").string(), fontLog, why) : nullptr;
    // A trial measurement: fonts that give the letter A no width could not show that a label is
    // too wide, so they are dropped.
    if (fonts && fonts->Width("A", 40, false) <= 0) {
        why = fontLog.entries().empty() ? "the font sets no text" : fontLog.entries().front().message;
        fonts.reset();
    }
    if (!fonts) out << scene->file() << ": warning: the labels were not measured: " << why << "\n";
    std::size_t errors = 0;
    for (const Problem& p : CheckScene(*scene, assets / "sprites", fonts.get())) {
        errors += p.warning ? 0 : 1;
        out << scene->file() << ": " << p.path << ": " << (p.field.empty() ? "" : p.field + ": ")
            << (p.warning ? "warning: " : "") << p.wrong << "; expected " << p.right << "\n";
    }
    out << scene->file() << ": " << (errors == 0 ? "sound" : CountedText(errors, "problem", "problems"))
        << "\n";
    return errors == 0 ? kExitOk : kExitFailed;
}

}  // namespace lootline
