#pragma once

#include <fstream>
#include <string>
#include <string_view>

#include "platform/system_language.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace lootline::testing {

// A device whose language the test chooses.
class FixedSystemLanguage : public SystemLanguage {
public:
    explicit FixedSystemLanguage(SystemLanguageKind kind) : kind_(kind) {}
    SystemLanguageKind Get() const override { return kind_; }

private:
    SystemLanguageKind kind_;
};

// A scene file of the test's own, kept apart from the game's data directory.
class SceneFile {
public:
    explicit SceneFile(std::string_view json) : path_((dir_ / "scene.json").string()) {
        std::ofstream(path_, std::ios::binary) << json;
    }
    const std::string& path() const { return path_; }

private:
    TempDir dir_;
    std::string path_;
};

inline void WriteText(const std::string& path, std::string_view text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace lootline::testing
