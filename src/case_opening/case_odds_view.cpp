/*
 * Writes a case's odds onto the panel: the open price, a summary line and a chance under each
 * picture. Show works from the button's own item list rather than the panel's pools, but the
 * pictures must already exist, in list order, since it pairs them by position.
 */
#include "case_opening/case_odds_view.h"

#include <cmath>

#include "case_opening/case_bttn.h"
#include "case_opening/case_odds.h"
#include "game_common/language_rule.h"
#include "game_common/percent_text.h"
#include "game_common/rarity_titles.h"
#include "game_common/sale_text.h"
#include "game_common/scene_lookup.h"
#include "platform/platform.h"
#include "player_data/items.h"

namespace lootline {

// Titles are looked up by odds position, so both tables must also keep the same order, which this
// count can't check.
static_assert(kRarityTitleCount == kRarityCount, "every rarity of the odds has a title");

void CaseOddsView::Show(Object* caseButton) {
    const CaseBttn& shown = ComponentOn<CaseBttn>(Required(caseButton, "the case button"));
    const Items& catalogue = FindCatalogue(platform());
    const RarityPools pools = PoolsOf(shown.itemsCase, catalogue);
    // Optional, and set before the pools are tested, so the price shows even for a case without
    // odds.
    if (Text* cost = openPrice.get()) cost->text = PriceText(shown.pricentCase);
    Text& line = Required(summary, "CaseOddsView.summary");
    for (const auto& pool : pools) {
        // A case that lacks a rarity cannot be opened, and has no odds to show.
        if (pool.empty()) {
            line.text.clear();
            return;
        }
    }
    const bool russian = IsRussian(platform().prefs);
    const CaseOdds odds = OddsOfCase(shown.itemsCase, shown.pricentCase, catalogue);
    const std::size_t rarest = kRarityCount - 1;
    const std::string returned = PercentText(odds.returnToPlayer, russian, 0);
    line.text = (russian ? "В среднем возвращает " + returned + " цены"
                         : "Returns " + returned + " of its price on average") +
                " · " + std::string(kRarityTitles[rarest][russian ? 0 : 1]) + ": " +
                ChanceText(RarityChance(rarest), russian);

    // The pictures stand for the listed items of a known rarity, in the case's order.
    Object& pictures = Required(content, "CaseOddsView.content");
    // Counts pictures, not list positions: an item of unknown rarity doesn't advance it, as no
    // picture stands for it.
    std::size_t k = 0;
    for (const std::int32_t idx : shown.itemsCase) {
        const std::string rarity = RarityName(catalogue.At(idx).color);
        for (std::size_t r = 0; r < kRarityCount; ++r) {
            if (kRarityOdds[r].name != rarity || k >= pictures.childCount()) continue;
            // The chance of one place: with a rarity chance of 0.2 and a pool of 4, each picture
            // shows 0.05, and an item listed twice shows that on both. The early return above
            // keeps the divisor from being zero.
            const double chance = RarityChance(r) / static_cast<double>(pools[r].size());
            ComponentOn<Text>(ChildAt(pictures.child(k++), "Chance")).text = ChanceText(chance, russian);
        }
    }
}

}  // namespace lootline
