/*
 * Steps the inventory's order, rarity and case choices and keeps them in the preferences. Each tap
 * reads the stored view, moves one field on, stores it and calls Rebuild, which relabels the bar,
 * clears the list and has Inventory load it again. No copy of the view is held here, so storing
 * has to come before Rebuild: ShowLabels reads the choice back from the preferences.
 */
#include "shell/inventory_filter.h"

#include <string>
#include <vector>

#include "case_opening/case_bttn.h"
#include "game_common/language_rule.h"
#include "game_common/rarity_titles.h"
#include "game_common/scene_lookup.h"
#include "game_common/well_known.h"
#include "platform/platform.h"
#include "platform/widgets.h"
#include "player_data/inventory.h"
#include "player_data/inventory_list.h"
#include "player_data/inventory_order.h"

namespace lootline {
namespace {

// Rows are indexed by the value of InventorySort and columns by language, 0 Russian and 1 English,
// so the rows must follow the enum's order.
constexpr std::string_view kSortTitles[kInventorySorts][2] = {
    {"ПО ДАТЕ", "BY DATE"}, {"ПО ЦЕНЕ", "BY PRICE"}, {"ПО РЕДКОСТИ", "BY RARITY"}, {"ПО ИМЕНИ", "BY NAME"}};

std::vector<const CaseBttn*> CasesOf(const Object& list) {
    std::vector<const CaseBttn*> found;
    for (std::size_t i = 0; i < list.childCount(); ++i) {
        if (const CaseBttn* button = list.child(i).GetComponent<CaseBttn>()) found.push_back(button);
    }
    return found;
}

}  // namespace

void InventoryFilter::OnEnable() { ShowLabels(); }

void InventoryFilter::NextSort() {
    InventoryView view = InventoryView::Stored(platform().prefs);
    view.sort = static_cast<InventorySort>((static_cast<std::int32_t>(view.sort) + 1) % kInventorySorts);
    view.Store(platform().prefs);
    Rebuild();
}

void InventoryFilter::NextRarity() {
    InventoryView view = InventoryView::Stored(platform().prefs);
    // 0 stands for all rarities and n for title n - 1, hence one state more than there are titles;
    // the last title is followed by 0.
    view.rarity = (view.rarity + 1) % static_cast<std::int32_t>(kRarityTitleCount + 1);
    view.Store(platform().prefs);
    Rebuild();
}

// Every case in the case list's order, then every case again.
void InventoryFilter::NextCase() {
    InventoryView view = InventoryView::Stored(platform().prefs);
    const std::vector<const CaseBttn*> all = CasesOf(Required(cases, "InventoryFilter.cases"));
    // Starting from 0 sends a stored name that no button has to the first case. With 3 cases, a
    // match at index 2 gives 3, which is past the end, so the empty name is stored and the case
    // filter is off.
    std::size_t next = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i]->nameCaseEN == view.fromCase) next = i + 1;
    }
    view.fromCase = next < all.size() ? all[next]->nameCaseEN : std::string();
    view.Store(platform().prefs);
    Rebuild();
}

void InventoryFilter::ShowLabels() {
    PreferenceStore& prefs = platform().prefs;
    const InventoryView view = InventoryView::Stored(prefs);
    const bool russian = IsRussian(prefs);
    const std::size_t language = russian ? 0 : 1;
    ComponentOn<Text>(ChildAt(gameObject(), "Sort/Label")).text =
        std::string(kSortTitles[static_cast<std::size_t>(view.sort)][language]);
    ComponentOn<Text>(ChildAt(gameObject(), "Rarity/Label")).text =
        view.rarity == 0 ? ByLanguage(prefs, "ВСЕ РЕДКОСТИ", "ALL RARITIES")
                         : std::string(kRarityTitles[view.rarity - 1][language]);
    // A stored name that no button has is shown as it is.
    std::string caseTitle = view.fromCase;
    for (const CaseBttn* button : CasesOf(Required(cases, "InventoryFilter.cases"))) {
        if (button->nameCaseEN == view.fromCase)
            caseTitle = russian ? button->nameCaseRU : button->nameCaseEN;
    }
    ComponentOn<Text>(ChildAt(gameObject(), "Case/Label")).text =
        view.fromCase.empty() ? ByLanguage(prefs, "ВСЕ КЕЙСЫ", "ALL CASES") : caseTitle;
}

void InventoryFilter::Rebuild() {
    ShowLabels();
    ClearInventoryList(platform().scene, Required(list, "InventoryFilter.list"));
    OnCamera<Inventory>(platform()).LoadInventory();
}

}  // namespace lootline
