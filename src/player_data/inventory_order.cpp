/*
 * Decides which owned entries a page shows and in what order, and works out from ledger rows which
 * case an entry was won from. A view is read from the preferences; Arrange filters by it, adds up
 * prices, then sorts what is left, looking cases up in the map that OriginsOf builds. The entries
 * and rows passed in are only read, and the preferences are the one thing written here.
 */
#include "player_data/inventory_order.h"

#include <algorithm>
#include <string_view>
#include <type_traits>

#include "game_common/language_rule.h"
#include "platform/preferences.h"
#include "player_data/items.h"

namespace lootline {
namespace {

// An item's name as the player reads it; an item without one in that language goes by its
// picture's name without the folder.
std::string_view NameOf(const ItemsParanetrs& item, bool russian) {
    const std::string& named = russian ? item.nameRU : item.nameEN;
    if (!named.empty()) return named;
    const std::string_view name = item.items.name.str();
    // Only the last slash counts: "a/b/fox" gives "fox".
    const std::size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

}  // namespace

InventoryView InventoryView::Stored(PreferenceStore& prefs) {
    InventoryView view;
    const std::int32_t sort = prefs.GetInt("InventorySort");
    // Checked before the cast: a stored 4 or -1 leaves the default order instead of becoming a
    // value the enum does not name.
    if (sort >= 0 && sort < kInventorySorts) view.sort = static_cast<InventorySort>(sort);
    // Here a number out of range moves to the nearest bound: 9 becomes 5, and -2 becomes 0, which
    // filters nothing.
    view.rarity = std::clamp(prefs.GetInt("InventoryRarity"), 0, 5);
    view.fromCase = prefs.GetString("InventoryCase");
    view.russian = IsRussian(prefs);
    return view;
}

void InventoryView::Store(PreferenceStore& prefs) const {
    prefs.SetInt("InventorySort", static_cast<std::int32_t>(sort));
    prefs.SetInt("InventoryRarity", rarity);
    prefs.SetString("InventoryCase", fromCase);
}

ShownItems Arrange(std::span<const LedgerItem> owned, const Items& catalogue, const InventoryView& view,
                   const std::unordered_map<std::int32_t, std::string>& origins) {
    ShownItems shown;
    shown.items.reserve(owned.size());
    for (const LedgerItem& item : owned) {
        // Comes before the filters, so a missing item is reported whatever the view, and the sort
        // keys below can look up every item left.
        if (!catalogue.Holds(item.idItems)) {
            shown.notInCatalogue.push_back(item);
            continue;
        }
        const ItemsParanetrs& entry = catalogue.At(item.idItems);
        if (view.rarity != 0 && static_cast<std::int32_t>(entry.color) != view.rarity) continue;
        if (!view.fromCase.empty()) {
            const auto origin = origins.find(item.idSaveItems);
            // With a case chosen, an entry of unknown origin is hidden too.
            if (origin == origins.end() || origin->second != view.fromCase) continue;
        }
        shown.items.push_back(item);
        shown.value += entry.itemsPricent;
    }
    // Stable, so that items alike in what is sorted by keep the file's order among them; each
    // key is worked out once an item, not once a comparison.
    const auto sortBy = [&](auto key) {
        std::vector<std::pair<std::invoke_result_t<decltype(key), const ItemsParanetrs&>, LedgerItem>> keyed;
        keyed.reserve(shown.items.size());
        for (const LedgerItem& item : shown.items) keyed.emplace_back(key(catalogue.At(item.idItems)), item);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < keyed.size(); ++i) shown.items[i] = keyed[i].second;
    };
    switch (view.sort) {
        case InventorySort::Newest: break;
        // The dearest and the rarest first: what a player looks for at the top.
        case InventorySort::Price:
            // Negated because sortBy puts the smallest key first: 50 and 200 become -50 and -200,
            // so 200 leads. Widening first keeps the negation from overflowing.
            sortBy([](const ItemsParanetrs& e) { return -std::int64_t{e.itemsPricent}; });
            break;
        case InventorySort::Rarity:
            sortBy([](const ItemsParanetrs& e) {
                // Price only decides within one rarity: (-4, -10) comes before (-3, -900).
                return std::pair(-static_cast<std::int32_t>(e.color), -std::int64_t{e.itemsPricent});
            });
            break;
        case InventorySort::Name:
            // Names compare byte by byte, so "Zed" comes before "apple".
            sortBy([&](const ItemsParanetrs& e) { return NameOf(e, view.russian); });
            break;
    }
    return shown;
}

std::unordered_map<std::int32_t, std::string> OriginsOf(std::span<const LedgerRow> rows) {
    std::unordered_map<std::int32_t, std::string> origins;
    // The case of the last win of each item not yet kept.
    std::unordered_map<std::int32_t, std::string> won;
    const std::string itemWon = StoredName(LedgerAction::ItemWon);
    const std::string kept = StoredName(LedgerAction::Kept);
    // Order matters: a keeping row finds only wins from rows before it.
    for (const LedgerRow& row : rows) {
        if (row.action == itemWon) {
            for (const LedgerItem& item : row.granted) won[item.idItems] = row.subject;
        } else if (row.action == kept) {
            for (const LedgerItem& item : row.granted) {
                const auto found = won.find(item.idItems);
                // A save id of 0 leaves the win waiting for a later row.
                if (found == won.end() || item.idSaveItems == 0) continue;
                origins[item.idSaveItems] = found->second;
                // Each win names one kept entry at most; a second keeping without a new win gets
                // no origin.
                won.erase(found);
            }
        }
    }
    return origins;
}

}  // namespace lootline
