// The architecture notes stay true to the tree: every file or folder they name is there, and
// their map of behaviours lists every game source file, each in one row of its own.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace lootline::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = LOOTLINE_SOURCE_DIR;
const std::vector<std::string> kGameFolders = {"game_common", "player_data", "case_opening", "minigames",
                                               "shell"};

std::string Notes() {
    std::ifstream in(kRoot / "docs" / "ARCHITECTURE.md");
    std::stringstream text;
    text << in.rdbuf();
    // The scene examples in fenced blocks are scene files, not names of ours.
    return std::regex_replace(text.str(), std::regex("```[^`]*```"), "");
}

// The table under "Where each behaviour lives".
std::string Map(const std::string& notes) {
    const std::size_t start = notes.find("## Where each behaviour lives");
    EXPECT_NE(start, std::string::npos);
    return notes.substr(start, notes.find("\n## ", start + 1) - start);
}

std::vector<std::string> Quoted(const std::string& text) {
    std::vector<std::string> names;
    const std::regex quoted("`([^`\n]+)`");
    for (std::sregex_iterator m(text.begin(), text.end(), quoted), end; m != end; ++m)
        names.push_back((*m)[1]);
    return names;
}

bool LooksLikeAPath(const std::string& name) {
    if (name.find_first_of(" \"") != std::string::npos || name.starts_with('/')) return false;
    if (name.find('/') == std::string::npos && !name.ends_with(".cpp") && !name.ends_with(".h")) return false;
    // Build folders and places outside the tree (`HOME/.local/share`) are made elsewhere.
    const std::string first = name.substr(0, name.find('/'));
    return !first.starts_with("build") && !std::regex_match(first, std::regex("[A-Z_]+"));
}

// Every file and folder of the tree, relative to its root, folders ending in '/'.
std::vector<std::string> Tree() {
    std::vector<std::string> paths;
    for (auto it = fs::recursive_directory_iterator(kRoot); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory() &&
            (name.starts_with('.') || name.starts_with("build") || name == "node_modules")) {
            it.disable_recursion_pending();
            continue;
        }
        paths.push_back(fs::relative(it->path(), kRoot).generic_string() + (it->is_directory() ? "/" : ""));
    }
    return paths;
}

// The notes name a path from the root or from the folder they speak of, so a name stands for
// any path that ends with it. `*`, `<...>` and NAME stand for any part of a name; a name
// without an extension may stand for a pair of files.
std::regex PatternOf(std::string name) {
    if (name.starts_with("assets:")) name = "assets/" + name.substr(7);
    std::string pattern;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '*') {
            pattern += "[^/]*";
        } else if (name[i] == '<') {
            pattern += "[^/]*";
            i = name.find('>', i);
        } else if (name.compare(i, 4, "NAME") == 0) {
            pattern += "[^/]*";
            i += 3;
        } else {
            if (std::string("\\^$.|?+()[]{}").find(name[i]) != std::string::npos) pattern += '\\';
            pattern += name[i];
        }
    }
    const bool stem = name.find('.', name.rfind('/') + 1) == std::string::npos && !name.ends_with('/');
    return std::regex("(.*/)?" + pattern + (stem ? "(\\.cpp|\\.h)?" : ""));
}

TEST(ArchitectureNotes, EveryPathTheyNameExists) {
    const std::vector<std::string> tree = Tree();
    std::vector<std::string> missing;
    for (const std::string& name : Quoted(Notes())) {
        if (!LooksLikeAPath(name)) continue;
        const std::regex pattern = PatternOf(name);
        bool found = false;
        for (const std::string& path : tree) found = found || std::regex_match(path, pattern);
        if (!found) missing.push_back(name);
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
}

// A file of a pair is listed by its .cpp, a header alone by itself. A file may recur only
// where a row names the operation in it that the row speaks of: `drop.cpp` (`Sell`).
TEST(ArchitectureNotes, TheMapListsEveryGameSourceFileInOneRow) {
    const std::string map = Map(Notes());
    std::map<std::string, int> unqualified;
    std::istringstream rows(map);
    for (std::string row; std::getline(rows, row);) {
        const std::regex named("`([^`]+/[^`]+)`( \\()?");
        for (std::sregex_iterator m(row.begin(), row.end(), named), end; m != end; ++m)
            if (!(*m)[2].matched) ++unqualified[(*m)[1]];
    }
    std::vector<std::string> absent, repeated;
    for (const std::string& folder : kGameFolders) {
        for (const auto& entry : fs::directory_iterator(kRoot / "src" / folder)) {
            fs::path file = entry.path();
            if (file.extension() == ".h" && fs::exists(fs::path(file).replace_extension(".cpp"))) continue;
            const std::string name = folder + "/" + file.filename().string();
            if (map.find("`" + name + "`") == std::string::npos) absent.push_back(name);
        }
    }
    for (const auto& [name, rowsNaming] : unqualified)
        if (rowsNaming > 1) repeated.push_back(name);
    std::ranges::sort(absent);
    EXPECT_EQ(absent, std::vector<std::string>{}) << "game source files the map leaves out";
    EXPECT_EQ(repeated, std::vector<std::string>{}) << "files the map lists in more than one row";
}

}  // namespace
}  // namespace lootline::testing
