#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>

namespace lootline::testing {
namespace {

namespace fs = std::filesystem;

// The JSON library stays behind the field codecs: the registry, and so every component's
// registration, sees only the opaque SceneValue. The composition root (app/) may use it for
// its own ends, such as a command's report.
TEST(LayerRule, OnlyTheSceneLoaderAndTheFieldCodecsSeeTheJsonLibrary) {
    const fs::path source = fs::path(LOOTLINE_SOURCE_DIR) / "src";
    const std::set<std::string> allowed = {"engine/scene_json.h", "engine/field_codecs.cpp",
                                           "engine/scene_loader.cpp", "engine/scene_stream.h",
                                           "engine/scene_stream.cpp"};
    const std::regex include(R"(^\s*#\s*include\s*[<"](nlohmann/[^>"]+|engine/scene_json\.h)[>"])");
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file()) continue;
        const std::string file = fs::relative(entry.path(), source).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            if (std::regex_search(line, include) && !allowed.contains(file) && !file.starts_with("app/"))
                ADD_FAILURE() << file << ": " << line;
        }
    }
}

}  // namespace
}  // namespace lootline::testing
