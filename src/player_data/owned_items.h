#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace lootline {

class InventoryStore;

// The save ids among `spent` that the inventory file does not hold, in the order given; an id
// listed twice needs two entries. Read from the file itself, so that a button left on a page
// after its item was spent cannot be spent again. Throws InventoryError when the file cannot
// be read, before anything is spent.
std::vector<std::int32_t> NotOwned(InventoryStore& inventory, std::span<const std::int32_t> spent);

// Deletes the entry of each save id, the first with that id each time, and writes the file
// back once: the spent items leave together, and a large inventory is rewritten once, not once
// an item. Throws InventoryError when the file cannot be read, before anything is written.
void DeleteEntries(InventoryStore& inventory, std::span<const std::int32_t> spent);

}  // namespace lootline
