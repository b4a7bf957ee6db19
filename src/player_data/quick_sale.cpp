/*
 * Picks out of the owned entries what a quick sale would take, adding up the catalogue prices, and
 * passes a chosen set to PendingActions as one sale. The two pickers change nothing, so they can
 * be called just to show a total. SellAtOnce sells the set as given, without picking again.
 */
#include "player_data/quick_sale.h"

#include <unordered_set>

#include "game_common/money.h"
#include "player_data/item_locks.h"
#include "player_data/items.h"
#include "player_data/pending_actions.h"

namespace lootline {
namespace {

void Take(QuickSaleItems& sale, const LedgerItem& item, const Items& catalogue) {
    sale.items.push_back(item);
    sale.value += catalogue.At(item.idItems).itemsPricent;
}

}  // namespace

QuickSaleItems DuplicatesOf(std::span<const LedgerItem> owned, const Items& catalogue,
                            const ItemLocks& locks) {
    // A locked copy is the one kept, so its item counts as kept before the first copy is met.
    std::unordered_set<std::int32_t> kept;
    for (const LedgerItem& item : owned) {
        if (locks.IsLocked(item.idSaveItems)) kept.insert(item.idItems);
    }
    QuickSaleItems sale;
    for (const LedgerItem& item : owned) {
        if (!catalogue.Holds(item.idItems) || locks.IsLocked(item.idSaveItems)) continue;
        // insert reports false once the item is in the set, and only then is the copy sold. With
        // entries A, A, B and no locks, the second A goes; if that second A is locked, the first
        // pass has already put A in the set and the first A goes.
        if (kept.insert(item.idItems).second) continue;
        Take(sale, item, catalogue);
    }
    return sale;
}

QuickSaleItems BelowRarityOf(std::span<const LedgerItem> owned, const Items& catalogue,
                             const ItemLocks& locks, std::int32_t rarity) {
    QuickSaleItems sale;
    for (const LedgerItem& item : owned) {
        // Holds comes first, so At below is asked only for items the catalogue has.
        if (!catalogue.Holds(item.idItems) || locks.IsLocked(item.idSaveItems)) continue;
        if (static_cast<std::int32_t>(catalogue.At(item.idItems).color) < rarity) Take(sale, item, catalogue);
    }
    return sale;
}

void SellAtOnce(Platform& platform, const QuickSaleItems& sale) {
    // An empty sale returns before any action is begun in the journal.
    if (sale.items.empty()) return;
    PendingActions(platform).Run({.action = StoredName(LedgerAction::QuickSale),
                                  .coins = SaturateToInt32(sale.value),
                                  .spend = sale.items});
}

}  // namespace lootline
