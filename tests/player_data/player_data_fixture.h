#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// Entries of the inventory file: (save id, item index), in file order.
using InventoryEntries = std::vector<std::pair<std::int32_t, std::int32_t>>;

// The inventory file as the game writes it.
inline std::string InventoryText(const InventoryEntries& entries) {
    std::string text = "<root>\n";
    for (const auto& [id, idItems] : entries) {
        text += "  <InventoryDrop id=\"" + std::to_string(id) + "\" idItems=\"" + std::to_string(idItems) +
                "\" />\n";
    }
    return text + "</root>\n";
}

// Owned items of the given item indices, with save ids from 2 in that order.
inline InventoryEntries OwnedItems(const std::vector<std::int32_t>& items) {
    InventoryEntries entries;
    for (std::size_t i = 0; i < items.size(); ++i)
        entries.emplace_back(static_cast<std::int32_t>(i) + 2, items[i]);
    return entries;
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace lootline::testing
