#pragma once

#include <string_view>

namespace lootline {

// Every preference key that the game stores a value under by name, with the type of what it
// stores there. Promo codes mark their use under the code itself, in the same key space, and
// achievement rows watch a stored integer.
enum class StoredType { Integer, Real, String };

struct StoredKey {
    std::string_view key;
    StoredType type;
};

inline constexpr StoredKey kStoredKeys[] = {
    {"Language", StoredType::String},
    {"Coins", StoredType::Integer},
    {"id", StoredType::Integer},
    {"xp", StoredType::Integer},
    {"LVL", StoredType::Integer},
    {"OpenCaseInt", StoredType::Integer},
    {"OpenRouletteInt", StoredType::Integer},
    {"Name", StoredType::String},
    {"Avatar", StoredType::Integer},
    {"bg", StoredType::Integer},
    {"sound", StoredType::Real},
    {"music", StoredType::Real},
    {"idImage", StoredType::Integer},
    {"Vote", StoredType::String},
    {"LockedItems", StoredType::String},
    {"InventorySort", StoredType::Integer},
    {"InventoryRarity", StoredType::Integer},
    {"InventoryCase", StoredType::String},
    {"OpenQuickly", StoredType::Integer},
    {"SoundOff", StoredType::Integer},
};

// The key's entry, or none when the game stores nothing under it by name.
inline const StoredKey* FindStoredKey(std::string_view key) {
    for (const StoredKey& k : kStoredKeys) {
        if (k.key == key) return &k;
    }
    return nullptr;
}

}  // namespace lootline
