#include "player_data/inventory_backups.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace lootline {
namespace {

bool Holds32Bits(const XmlElement& entry, std::string_view attribute) {
    const std::string* text = entry.Attribute(attribute);
    if (!text) return false;
    std::int32_t value = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    return error == std::errc{} && stop == end;
}

}  // namespace

std::optional<std::size_t> EntriesIfWhole(const XmlElement& document) {
    if (document.name != "root") return std::nullopt;
    std::size_t entries = 0;
    for (const XmlElement& child : document.children) {
        if (child.name != "InventoryDrop") continue;
        if (!Holds32Bits(child, "id") || !Holds32Bits(child, "idItems")) return std::nullopt;
        ++entries;
    }
    return entries;
}

std::optional<std::size_t> InventoryBackups::Whole(const std::string& path) const {
    if (!files_.Exists(path)) return std::nullopt;
    try {
        return EntriesIfWhole(xml_.Parse(files_.ReadAllText(path)));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::optional<InventoryBackups::Version> InventoryBackups::NewestGood() const {
    for (int n = 1; n <= kVersions; ++n) {
        const std::string version = path_ + "." + std::to_string(n);
        if (const std::optional<std::size_t> items = Whole(version)) return Version{version, *items};
    }
    return std::nullopt;
}

InventoryBackups::Restored InventoryBackups::RestoreNewest() {
    const std::optional<Version> newest = NewestGood();
    if (!newest) throw FileError(path_ + ": no kept version of it can be read either");
    // The copy is read before anything changes, and the unreadable file gets its second name
    // before the copy replaces it: a stop at any step leaves both.
    const std::string text = files_.ReadAllText(newest->path);
    Restored restored{*newest, {}};
    if (files_.Exists(path_)) {
        restored.keptAs = FreeName();
        files_.KeepAs(path_, restored.keptAs);
    }
    files_.WriteAllText(path_, text);
    return restored;
}

std::string InventoryBackups::FreeName() const {
    for (int n = 1;; ++n) {
        std::string name = path_ + ".unreadable-" + std::to_string(n);
        if (!files_.Exists(name)) return name;
    }
}

}  // namespace lootline
