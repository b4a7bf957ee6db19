#pragma once

#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/xml.h"

namespace lootline {

// The element name of an entry of the inventory file.
inline constexpr std::string_view kInventoryEntry = "InventoryDrop";

// NOTE: inline and spelled out, so that the name is compared as a few loads where it is known;
// a file of ten thousand entries asks this of every one of them at every read.
inline bool IsInventoryEntry(const XmlElement& element) {
    return element.name.size() == kInventoryEntry.size() &&
           std::memcmp(element.name.data(), kInventoryEntry.data(), kInventoryEntry.size()) == 0;
}

// The text read strictly as a 32-bit integer: an optional minus and decimal digits, within
// range. None for anything else.
inline std::optional<std::int32_t> Int32Of(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    // The magnitude of the lowest value is one above the highest; beyond it, no digit can
    // bring the number back in range.
    constexpr std::int64_t kMost = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > kMost) return std::nullopt;
    }
    if (!negative && magnitude == kMost) return std::nullopt;
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// An entry's number (its `id` or `idItems`); none when the attribute is missing or holds no
// 32-bit integer.
inline std::optional<std::int32_t> EntryNumberOf(const XmlElement& entry, std::string_view attribute) {
    const std::optional<std::string_view> text = entry.Attribute(attribute);
    return text ? Int32Of(*text) : std::nullopt;
}

}  // namespace lootline
