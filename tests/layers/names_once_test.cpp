#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game_common/well_known.h"
#include "platform/ledger.h"

namespace lootline::testing {
namespace {

namespace fs = std::filesystem;

// The code of `folders` below src/, without its `//` comments, by file.
std::map<std::string, std::string> CodeOf(const std::vector<std::string>& folders) {
    std::map<std::string, std::string> code;
    const fs::path source = fs::path(LOOTLINE_SOURCE_DIR) / "src";
    for (const std::string& folder : folders) {
        for (const auto& entry : fs::recursive_directory_iterator(source / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            std::ifstream in(entry.path());
            std::string& text = code[fs::relative(entry.path(), source).string()];
            for (std::string line; std::getline(in, line);) {
                const auto comment = line.find("//");
                if (comment != std::string::npos && line.find('"') > comment) line.resize(comment);
                text += line + "\n";
            }
        }
    }
    return code;
}

// Every file but `home` that writes `name` as a string literal.
std::vector<std::string> WrittenOutside(const std::map<std::string, std::string>& code, std::string_view name,
                                        const std::string& home) {
    std::vector<std::string> files;
    const std::string literal = "\"" + std::string(name) + "\"";
    for (const auto& [file, text] : code) {
        if (file != home && text.find(literal) != std::string::npos) files.push_back(file);
    }
    return files;
}

// A second copy of a path drifts when the scene moves the object; a second spelling of an
// action leaves the players' old rows unread.
TEST(NamesOnce, TheWellKnownPathsAndTheLedgersActionNamesAreWrittenInTheirHeadersOnly) {
    const auto code = CodeOf({"game_common", "player_data", "case_opening", "minigames", "shell", "app"});
    for (const std::string_view path :
         {well_known::kCamera, well_known::kItemsList, well_known::kCategoriesSystems, well_known::kSettings,
          well_known::kNotice, well_known::kRestorePrompt, well_known::kContractPage, well_known::kCraftPage,
          well_known::kRoulettePage, well_known::kRouletteItemChoice})
        EXPECT_EQ(WrittenOutside(code, path, "game_common/well_known.h"), std::vector<std::string>{}) << path;
    // The odds tool's output has a "contract" of its own, which is no ledger row.
    const auto game = CodeOf({"game_common", "player_data", "case_opening", "minigames", "shell"});
    for (const std::string_view name : kLedgerActionNames)
        EXPECT_EQ(WrittenOutside(game, name, ""), std::vector<std::string>{}) << name;
}

}  // namespace
}  // namespace lootline::testing
