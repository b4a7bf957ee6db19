#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ledger.h"

namespace lootline {

class Items;
class PreferenceStore;

// How the inventory page lists the player's items: the order, and which are shown. The file
// itself keeps its order; this is only a way of looking at it.
enum class InventorySort : std::int32_t { Newest = 0, Price = 1, Rarity = 2, Name = 3 };
inline constexpr std::int32_t kInventorySorts = 4;

struct InventoryView {
    InventorySort sort = InventorySort::Newest;
    // A rarity's number (ItemsParanetrs::ComponentType), 0 for every rarity.
    std::int32_t rarity = 0;
    // The English name of the case the items came from, empty for every item.
    std::string fromCase;
    // Names are sorted in the player's language; not stored, the language is.
    bool russian = false;

    // As the player last chose it; a new player's is the file's order, everything shown.
    static InventoryView Stored(PreferenceStore& prefs);
    // Kept for the next start.
    void Store(PreferenceStore& prefs) const;

    bool operator==(const InventoryView&) const = default;
};

// The items of `owned` (in file order) that `view` shows, in its order, and what they sell for
// together. `origins` names the case each save id came from (OriginsOf); it is read only when
// the view filters by case. Items the catalogue lacks are not shown: they are listed apart.
struct ShownItems {
    std::vector<LedgerItem> items;
    std::int64_t value = 0;
    std::vector<LedgerItem> notInCatalogue;
};
ShownItems Arrange(std::span<const LedgerItem> owned, const Items& catalogue, const InventoryView& view,
                   const std::unordered_map<std::int32_t, std::string>& origins);

// The case each kept item was won from, by save id, as the ledger tells it: a won item's row
// names its case, and the row that keeps it gives it its save id. Items that came by other
// roads (a contract, a craft, a save older than the ledger) have none.
std::unordered_map<std::int32_t, std::string> OriginsOf(std::span<const LedgerRow> rows);

}  // namespace lootline
