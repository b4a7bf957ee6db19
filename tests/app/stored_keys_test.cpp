#include "app/commands/stored_keys.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace lootline::testing {
namespace {

namespace fs = std::filesystem;

// Every key that a game source names in a preference operation, or among the integers that a
// ledger write stores with its rows, with the type of the writes under it ("" for a key only
// read or tested).
std::map<std::string, std::string> KeysTheGameNames() {
    const std::regex call(
        R"re(\b(Set|Get)(Int|Float|String)\("([^"]+)"|\bHasKey\("([^"]+)"|\bints\.emplace_back\("([^"]+)")re");
    std::map<std::string, std::string> keys;
    for (const char* folder : {"game_common", "player_data", "case_opening", "minigames", "shell"}) {
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(LOOTLINE_SOURCE_DIR) / "src" / folder)) {
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            const std::string source = text.str();
            for (std::sregex_iterator m(source.begin(), source.end(), call), end; m != end; ++m) {
                if ((*m)[5].matched) {
                    keys[(*m)[5].str()] = "Int";
                    continue;
                }
                const std::string key = (*m)[3].matched ? (*m)[3].str() : (*m)[4].str();
                std::string& type = keys[key];
                if ((*m)[1] == "Set") type = (*m)[2].str();
            }
        }
    }
    return keys;
}

std::string TypeName(StoredType type) {
    switch (type) {
        case StoredType::Integer: return "Int";
        case StoredType::Real: return "Float";
        case StoredType::String: return "String";
    }
    return "";
}

// The list that promo codes and achievement rows are checked against is the game's own: every
// key in it is written by the game with its type, and every key the game names is in it.
TEST(StoredKeys, AreExactlyTheKeysTheGameWritesWithTheirTypes) {
    const std::map<std::string, std::string> named = KeysTheGameNames();
    for (const StoredKey& k : kStoredKeys) {
        const auto found = named.find(std::string(k.key));
        ASSERT_NE(found, named.end()) << k.key << " is named by no game source";
        EXPECT_EQ(found->second, TypeName(k.type)) << k.key;
    }
    for (const auto& [key, type] : named)
        EXPECT_NE(FindStoredKey(key), nullptr) << key << " is missing from the list";
}

}  // namespace
}  // namespace lootline::testing
