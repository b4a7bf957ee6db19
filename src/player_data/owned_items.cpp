/*
 * Checks that given save ids are in the inventory and takes them out; DeleteEntries does no such
 * check itself, and an id without an entry is passed over.
 */
#include "player_data/owned_items.h"

#include <unordered_map>

#include "player_data/inventory_store.h"

namespace lootline {

std::vector<std::int32_t> NotOwned(InventoryStore& inventory, std::span<const std::int32_t> spent) {
    std::unordered_map<std::int32_t, std::int32_t> wanted;
    for (const std::int32_t id : spent) ++wanted[id];
    inventory.ScanEntries([&](std::int32_t idSaveItems, std::int32_t) {
        if (const auto it = wanted.find(idSaveItems); it != wanted.end() && it->second > 0) --it->second;
    });
    std::vector<std::int32_t> missing;
    // For spent 7, 7, 9 and a file with one 7 and one 9, one 7 is still wanted: the first 7 is
    // reported and the second is not.
    for (const std::int32_t id : spent) {
        std::int32_t& left = wanted[id];
        if (left > 0) {
            missing.push_back(id);
            --left;
        }
    }
    return missing;
}

void DeleteEntries(InventoryStore& inventory, std::span<const std::int32_t> spent) {
    inventory.Load();
    for (const std::int32_t id : spent) inventory.RemoveEntry(id);
    inventory.WriteBack();
}

}  // namespace lootline
