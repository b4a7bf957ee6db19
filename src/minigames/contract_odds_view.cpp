/*
 * Keeps the contract page's texts in step with the marked items: Update compares the page's sum
 * and count with those last written, and rewrites the lines only when one has changed. The two
 * side lines draw their chance, price window and candidates from the contract odds functions,
 * while the need line says what still stands between the player and a trade.
 */
#include "minigames/contract_odds_view.h"

#include <string>

#include "game_common/counted_text.h"
#include "game_common/language_rule.h"
#include "game_common/percent_text.h"
#include "game_common/scene_lookup.h"
#include "minigames/contract_odds.h"
#include "minigames/contracts.h"
#include "platform/platform.h"
#include "player_data/items.h"

namespace lootline {

// Each showing writes the texts anew, in the language of the moment.
void ContractOddsView::OnEnable() { shownAmount_.reset(); }

void ContractOddsView::Update() {
    const Contracts& page = ComponentOn<Contracts>(gameObject());
    const std::int64_t amount = page.amountContract;
    // An empty shownAmount_ equals no sum, not even 0, so the first pass after a showing writes
    // the texts. The count is compared as well, because the need line depends on it.
    if (shownAmount_ == amount && shownMarked_ == page.trueDrop) return;
    ShowSide(Required(dearerText, "dearerText"), true, amount);
    ShowSide(Required(cheaperText, "cheaperText"), false, amount);
    // This label is optional and skipped when unset, whereas a missing side label throws.
    if (Text* need = needText.get()) ShowNeed(*need, page.trueDrop, amount);
    // Recorded last, so a throw above leaves the old values and the next Update tries again.
    shownAmount_ = amount;
    shownMarked_ = page.trueDrop;
}

// In the order the trade checks them, so the line names the refusal a tap on TRADE would get.
void ContractOddsView::ShowNeed(Text& label, std::int32_t marked, std::int64_t amount) {
    PreferenceStore& prefs = platform().prefs;
    const std::string least = std::to_string(kLeastContractAmount),
                      most = std::to_string(kMostContractAmount);
    if (marked < kLeastContractItems) {
        // Positive in this branch, so the cast cannot wrap: 2 marked items give 1, "Mark 1 more
        // item to trade".
        const auto missing = static_cast<std::size_t>(kLeastContractItems - marked);
        label.text =
            ByLanguage(prefs, "Отметьте ещё предметов: " + std::to_string(missing) + " (нужно от трёх)",
                       "Mark " + CountedText(missing, "more item", "more items") + " to trade");
    } else if (amount < kLeastContractAmount) {
        // A sum of 450 needs 51 more to reach 501.
        const std::string more = std::to_string(kLeastContractAmount - amount);
        label.text = ByLanguage(prefs, "Нужно не меньше " + least + " р.: ещё " + more + " р.",
                                "At least " + least + " р. is needed: " + more + " р. more");
    } else if (amount > kMostContractAmount) {
        const std::string over = std::to_string(amount - kMostContractAmount);
        label.text = ByLanguage(prefs, "Не больше " + most + " р.: лишние " + over + " р.",
                                "At most " + most + " р.: " + over + " р. too many");
    } else {
        label.text = ByLanguage(prefs, "Можно обменять", "Ready to trade");
    }
}

void ContractOddsView::ShowSide(Text& label, bool dearer, std::int64_t amount) {
    const bool russian = IsRussian(platform().prefs);
    // The cheaper side is the complement, so the two add up to 1: 501 rolls of 1000 show as 50.1%
    // and 49.9%.
    const double chance = dearer ? DearerSideChance() : 1 - DearerSideChance();
    std::string line =
        (dearer ? (russian ? "Дороже, " : "Dearer, ") : (russian ? "Дешевле, " : "Cheaper, ")) +
        ChanceText(chance, russian) + ": ";
    // Outside the accepted sums, which includes 0 with nothing marked, the line gives the rule in
    // words and the catalogue is not searched.
    if (amount < kLeastContractAmount || amount > kMostContractAmount) {
        label.text =
            line + (dearer ? ByLanguage(platform().prefs, "дороже суммы, но не дороже полуторной суммы",
                                        "above the amount, up to one and a half times it")
                           : ByLanguage(platform().prefs, "не дороже суммы, но дороже её половины",
                                        "at most the amount, above half of it"));
        return;
    }
    const PriceWindow window = WindowOf(amount, dearer);
    // The floor itself is excluded, hence the 1 added. A sum of 1001 has a half of 500 and shows
    // 1002 to 1501 on the dearer side, 502 to 1001 on the cheaper.
    const std::string from = std::to_string(window.floor + 1), to = std::to_string(window.ceiling);
    const auto candidates = CandidatesOf(FindCatalogue(platform()), window).size();
    // Must come before the division below, which needs at least one candidate.
    if (candidates == 0) {
        label.text = line + ByLanguage(platform().prefs,
                                       "нет предметов от " + from + " до " + to + " р., обмен не состоится",
                                       "no item from " + from + " to " + to + " р., the trade is refused");
        return;
    }
    // The chance over the whole contract, not within the side: 4 candidates on the dearer side get
    // 0.501 / 4, shown as 12.5%.
    const std::string each = ChanceText(chance / static_cast<double>(candidates), russian);
    label.text = line + ByLanguage(platform().prefs,
                                   "от " + from + " до " + to +
                                       " р., предметов: " + std::to_string(candidates) + ", по " + each,
                                   "from " + from + " to " + to + " р., " + std::to_string(candidates) +
                                       (candidates == 1 ? " item at " : " items at ") + each +
                                       (candidates == 1 ? "" : " each"));
}

}  // namespace lootline
