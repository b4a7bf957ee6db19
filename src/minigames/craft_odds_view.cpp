/*
 * Polls the crafting page each frame, reduces its slots and target to a few numbers, and rewrites
 * the texts only when one of those numbers differs from the last showing. Update gathers the
 * snapshot and Show turns it into text, so Show reads no slot itself. Anything a text comes to
 * depend on must therefore be part of the snapshot, or its change would go unnoticed until the
 * next enabling.
 */
#include "minigames/craft_odds_view.h"

#include <cmath>
#include <string>

#include "game_common/language_rule.h"
#include "game_common/percent_text.h"
#include "game_common/scene_lookup.h"
#include "game_common/well_known.h"
#include "minigames/craft_chance.h"
#include "minigames/systems_craft.h"
#include "platform/platform.h"
#include "player_data/drop.h"
#include "player_data/items.h"

namespace lootline {

// Each showing writes the texts anew, in the language of the moment.
void CraftOddsView::OnEnable() { shown_.reset(); }

void CraftOddsView::Update() {
    const SystemsCraft& crafting = OnCraftPage<SystemsCraft>(platform());
    const Items& catalogue = FindCatalogue(platform());
    Shown now{crafting.Chance(), 0, 0, 0, 0};
    // An id the catalogue does not hold leaves the target's price at 0 instead of being looked up.
    if (catalogue.Holds(crafting.idItemsCraft)) now.target = catalogue.At(crafting.idItemsCraft).itemsPricent;
    for (std::size_t i = 0; i < SystemsCraft::kSlots; ++i) {
        const Object* button = crafting.dropCraft[i].get();
        if (!button) continue;
        ++now.filled;
        const std::int32_t price = catalogue.At(ComponentOn<Drop>(*button).idItems).itemsPricent;
        now.total += price;
        // Slots are indexed from 0, so indices 0 to 3 count here and the fifth slot adds to the
        // total alone.
        if (i < static_cast<std::size_t>(kKeptSlotChoices)) now.keptValue += price;
    }
    // After OnEnable shown_ is empty and equals no snapshot, so the first frame of each showing
    // writes the texts even when the numbers are unchanged.
    if (shown_ == now) return;
    Show(now);
    shown_ = now;
}

void CraftOddsView::Show(const Shown& now) {
    PreferenceStore& prefs = platform().prefs;
    const bool russian = IsRussian(prefs);
    Text& exact = Required(exactText, "exactText");
    // With every slot empty the chance left from an earlier visit is not the one a craft would
    // roll: the next item put in computes it anew.
    if (now.filled == 0) {
        exact.text.clear();
    } else {
        const std::int32_t succeeding = SucceedingCraftRolls(now.chance);
        // One roll in 10000 is 0.01%, so two decimals are the fewest that show the share without
        // rounding it away.
        const std::string share = PercentText(static_cast<double>(succeeding) / kCraftRolls, russian, 2);
        exact.text = ByLanguage(prefs, "точно: ", "exactly ") + std::to_string(succeeding) +
                     ByLanguage(prefs, " из ", " in ") + std::to_string(kCraftRolls) +
                     ByLanguage(prefs, " бросков (", " rolls (") + share + ")";
    }
    const std::string each = PercentText(1.0 / kKeptSlotChoices, russian, 0);
    const std::string last = std::to_string(kKeptSlotChoices);
    // What comes back is worth the mean of the first four slots, once they are all filled.
    std::string worth;
    // The count does not tell which slots are filled: four items may lie in slots 2 to 5 with slot
    // 1 empty. Only a full set guarantees four prices behind the mean. Prices adding up to 506
    // give 126.5, which llround takes to 127.
    if (now.filled == SystemsCraft::kSlots) {
        const std::string mean =
            std::to_string(std::llround(static_cast<double>(now.keptValue) / kKeptSlotChoices));
        worth = ByLanguage(prefs, ", в среднем на " + mean + " р.", ", worth " + mean + " р. on average");
    }
    const std::string failure = ByLanguage(prefs,
                                           "При неудаче вернётся один предмет из ячеек 1–" + last + ", по " +
                                               each + worth + "; остальные сгорят",
                                           "On failure one item of slots 1 to " + last + " comes back, " +
                                               each + " each" + worth + "; the rest are spent");
    Required(failureText, "failureText").text = failure;
    // The warning label is optional, unlike the other two, which go through Required. A total
    // equal to the target's price gives no warning; one above it does, so 501 against 500 warns.
    if (Text* warning = warningText.get()) {
        const std::string total = std::to_string(now.total), target = std::to_string(now.target);
        warning->text =
            now.total <= now.target
                ? std::string()
                : ByLanguage(prefs,
                             "Вместе " + total + " р. — дороже цели (" + target + " р.): даже удача в убыток",
                             "Worth " + total + " р. in all, more than the " + target +
                                 " р. target: even a success loses value");
    }
}

}  // namespace lootline
