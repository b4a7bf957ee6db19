/*
 * Asks the player about a quick sale and carries it out on a yes. The Ask methods and NextRarity
 * set the mode and the rarity bound, then Show works out the sale, remembers its size and worth,
 * and fills the window. Confirm works the sale out again from the same mode and bound, and sells
 * only if size and worth still match what was shown. After a sale the window closes and the
 * inventory list is loaded anew.
 */
#include "player_data/quick_sell.h"

#include <string>
#include <vector>

#include "game_common/language_rule.h"
#include "game_common/rarity_titles.h"
#include "game_common/sale_text.h"
#include "game_common/scene_lookup.h"
#include "game_common/well_known.h"
#include "platform/platform.h"
#include "platform/widgets.h"
#include "player_data/inventory.h"
#include "player_data/inventory_list.h"
#include "player_data/item_locks.h"
#include "player_data/items.h"
#include "player_data/quick_sale.h"

namespace lootline {
namespace {

// The rarities a sale may stop below: from Uncommon (which sells the Common items) to the rarest.
constexpr std::int32_t kLowestBound = 2;
// The highest bound is the number of titles because titles are read at rarity_ - 1, so this bound
// reads the last one.
constexpr std::int32_t kHighestBound = static_cast<std::int32_t>(kRarityTitleCount);

// Reads the owned entries and the locks at each call, so Show and Confirm each work from the state
// of that moment.
QuickSaleItems Chosen(Platform& platform, bool duplicates, std::int32_t rarity) {
    const std::vector<LedgerItem> owned = OwnedEntries(platform);
    const Items& catalogue = FindCatalogue(platform);
    const ItemLocks& locks = ItemLocks::Of(platform);
    return duplicates ? DuplicatesOf(owned, catalogue, locks)
                      : BelowRarityOf(owned, catalogue, locks, rarity);
}

}  // namespace

void QuickSell::OnDisable() {
    // A window that is not set is passed over here, while the other methods demand one through
    // Required.
    if (Object* shown = window.get()) shown->SetActive(false);
}

void QuickSell::AskDuplicates() {
    duplicates_ = true;
    Show();
}

void QuickSell::AskBelowRarity() {
    duplicates_ = false;
    rarity_ = 3;
    Show();
}

void QuickSell::NextRarity() {
    // A bound of 3 becomes 4 while that is within the range; at kHighestBound it goes back to 2,
    // never to 1, below which there would be nothing to sell.
    rarity_ = rarity_ >= kHighestBound ? kLowestBound : rarity_ + 1;
    Show();
}

void QuickSell::Show() {
    const QuickSaleItems sale = Chosen(platform(), duplicates_, rarity_);
    // Stored on each showing, so that Confirm compares with the latest figures the player saw.
    asked_ = {static_cast<std::int64_t>(sale.items.size()), sale.value};
    Object& shown = Required(window, "QuickSell.window");
    shown.SetActive(true);
    PreferenceStore& prefs = platform().prefs;
    const bool russian = IsRussian(prefs);
    const std::string count = std::to_string(sale.items.size());
    const std::string worth = PriceText(sale.value);
    std::string title;
    if (sale.items.empty()) {
        title = ByLanguage(prefs, "Здесь нечего продать: закреплённые предметы не продаются.",
                           "Nothing to sell here: locked items are never sold.");
    } else if (duplicates_) {
        title = russian ? "Продать дубликаты (предметов: " + count + ") за " + worth +
                              "? Один экземпляр каждого останется."
                        : "Sell " + count + (sale.items.size() == 1 ? " duplicate" : " duplicates") +
                              " for " + worth + "? One of each item stays.";
    } else {
        // Rarity numbers start at 1 and the titles at index 0: bound 3 reads entry 2.
        const std::string_view below = kRarityTitles[rarity_ - 1][russian ? 0 : 1];
        title = russian ? "Продать всё ниже редкости «" + std::string(below) + "» (предметов: " + count +
                              ") за " + worth + "?"
                        : "Sell everything below " + std::string(below) + " (" + count +
                              (sale.items.size() == 1 ? " item" : " items") + ") for " + worth + "?";
    }
    ComponentOn<Text>(ChildAt(shown, "Panel/Title")).text = title;
    Object& rarity = ChildAt(shown, "Panel/Rarity");
    rarity.SetActive(!duplicates_);
    if (!duplicates_) {
        ComponentOn<Text>(ChildAt(rarity, "Label")).text =
            ByLanguage(prefs, "ниже: ", "below: ") + std::string(kRarityTitles[rarity_ - 1][russian ? 0 : 1]);
    }
    // With nothing to sell the yes button is hidden; a Confirm that came anyway would sell
    // nothing, as SellAtOnce returns on an empty sale.
    ChildAt(shown, "Panel/Yes").SetActive(!sale.items.empty());
}

void QuickSell::Confirm() {
    const QuickSaleItems sale = Chosen(platform(), duplicates_, rarity_);
    // Everything is checked against the file first, then it is spent once: a sale that an
    // earlier tap or another page changed is shown again rather than sold unseen.
    if (Asked{static_cast<std::int64_t>(sale.items.size()), sale.value} != asked_) {
        Show();
        return;
    }
    // The sale comes before any change to the page: if it throws, the window stays open and the
    // list is left as it was.
    SellAtOnce(platform(), sale);
    Required(window, "QuickSell.window").SetActive(false);
    ClearInventoryList(platform().scene, Required(list, "QuickSell.list"));
    OnCamera<Inventory>(platform()).LoadInventory();
}

void QuickSell::Cancel() { Required(window, "QuickSell.window").SetActive(false); }

}  // namespace lootline
