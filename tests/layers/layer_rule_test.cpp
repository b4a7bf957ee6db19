/*
 * Reads source files as text and holds their include lines to the layering rule. One test walks
 * each game folder with its subfolders, the other the entries directly under platform; both use a
 * pattern that captures the opening quote or bracket and the header's name. Only the spelling of
 * an include counts, as nothing is compiled or resolved.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>

namespace lootline::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(LOOTLINE_SOURCE_DIR) / "src";

// The folders of the game's components: they see the platform's interfaces, one another and
// the standard library, never the engine or a library behind it.
const std::set<std::string> kGameFolders = {"game_common", "player_data", "case_opening", "minigames",
                                            "shell"};

// A name such as vector passes, while stdio.h does not, so C headers have to be included in their
// C++ form, cstdio.
bool IsStandardHeader(const std::string& name) {
    // Standard headers have no extension and no folder; every library we use has one or both.
    return name.find('.') == std::string::npos && name.find('/') == std::string::npos;
}

// A quoted header is judged by its first folder. Without a slash, find returns npos and the whole
// name is taken as the folder, so "widgets.h" is refused. A path with ".." is refused too, since
// it could start in an allowed folder and lead out of it.
bool MayInclude(const std::string& header, bool quoted) {
    if (!quoted) return IsStandardHeader(header);
    const std::string folder = header.substr(0, header.find('/'));
    return header.find("..") == std::string::npos && (folder == "platform" || kGameFolders.contains(folder));
}

TEST(LayerRule, GameComponentsIncludeOnlyThePlatformOneAnotherAndTheStandardLibrary) {
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> breaches;
    for (const std::string& folder : kGameFolders) {
        // The directory iterator throws on a folder that doesn't exist.
        if (!fs::exists(kSource / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                std::smatch m;
                if (std::regex_search(line, m, include) && !MayInclude(m[2], m[1] == "\""))
                    breaches.push_back(fs::relative(entry.path(), kSource).string() + ":" +
                                       std::to_string(n) + ": " + line);
            }
        }
    }
    // Breaches are gathered first so that one failure lists them together; the lambda runs only
    // when the expectation fails.
    EXPECT_TRUE(breaches.empty()) << [&] {
        std::string all;
        for (const std::string& b : breaches) all += b + "\n";
        return all;
    }();
}

TEST(LayerRule, ThePlatformIncludesOnlyItselfAndTheStandardLibrary) {
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    for (const auto& entry : fs::directory_iterator(kSource / "platform")) {
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string header = m[2];
            const bool fine = m[1] == "\"" ? header.starts_with("platform/") : IsStandardHeader(header);
            EXPECT_TRUE(fine) << entry.path().filename().string() << ": " << line;
        }
    }
}

}  // namespace
}  // namespace lootline::testing
