#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace lootline::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(LOOTLINE_SOURCE_DIR) / "src";

// The folders of the game's components: they see the platform's interfaces, one another and
// the standard library, never the engine or a library behind it.
const std::set<std::string> kGameFolders = {"game_common", "player_data", "case_opening", "minigames",
                                            "shell"};

// The order of the game folders: each sees its own folder and those of a lower rank only, so
// that data flows one way, from the helpers up to the shell. The case opening and the mini-games
// share a rank and do not see each other.
const std::map<std::string, int> kRank = {
    {"game_common", 0}, {"player_data", 1}, {"case_opening", 2}, {"minigames", 2}, {"shell", 3}};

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

bool MaySee(const std::string& folder, const std::string& header) {
    const std::string seen = header.substr(0, header.find('/'));
    return !kRank.contains(seen) || seen == folder || kRank.at(seen) < kRank.at(folder);
}

// "file:line: the include" for every include of a game source that `fine` refuses; `fine` hears
// the source's folder, the header and whether it was quoted.
std::vector<std::string> Breaches(
    const std::function<bool(const std::string& folder, const std::string& header, bool quoted)>& fine) {
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> breaches;
    for (const std::string& folder : kGameFolders) {
        if (!fs::exists(kSource / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                std::smatch m;
                if (std::regex_search(line, m, include) && !fine(folder, m[2], m[1] == "\""))
                    breaches.push_back(fs::relative(entry.path(), kSource).string() + ":" +
                                       std::to_string(n) + ": " + line);
            }
        }
    }
    return breaches;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

TEST(LayerRule, GameComponentsIncludeOnlyThePlatformOneAnotherAndTheStandardLibrary) {
    const std::vector<std::string> breaches =
        Breaches([](const std::string&, const std::string& header, bool quoted) {
            return MayInclude(header, quoted);
        });
    EXPECT_TRUE(breaches.empty()) << Lines(breaches);
}

TEST(LayerRule, AGameFolderIncludesOnlyItselfAndTheFoldersBelowIt) {
    const std::vector<std::string> breaches = Breaches(
        [](const std::string& folder, const std::string& header, bool) { return MaySee(folder, header); });
    EXPECT_TRUE(breaches.empty()) << Lines(breaches);
}

TEST(LayerRule, TheFolderOrderRefusesAnIncludeUpwardsOrSideways) {
    EXPECT_TRUE(MaySee("player_data", "game_common/money.h"));
    EXPECT_TRUE(MaySee("shell", "minigames/contracts.h"));
    EXPECT_TRUE(MaySee("minigames", "minigames/contracts.h"));
    EXPECT_TRUE(MaySee("game_common", "platform/scene.h"));
    EXPECT_FALSE(MaySee("player_data", "shell/notice.h"));
    EXPECT_FALSE(MaySee("player_data", "minigames/contracts.h"));
    EXPECT_FALSE(MaySee("game_common", "player_data/inventory.h"));
    EXPECT_FALSE(MaySee("minigames", "case_opening/open_case.h"));
    EXPECT_FALSE(MaySee("case_opening", "minigames/contracts.h"));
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
