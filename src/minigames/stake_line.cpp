/*
 * Writes the wheel page's stake label when the object is enabled, combining the bet held by the
 * Roulette component, its catalogue entry and the player's language.
 */
#include "minigames/stake_line.h"

#include "game_common/language_rule.h"
#include "game_common/sale_text.h"
#include "game_common/scene_lookup.h"
#include "game_common/well_known.h"
#include "minigames/roulette.h"
#include "platform/platform.h"
#include "player_data/items.h"
#include "player_data/language.h"

namespace lootline {

// The bet is read only here, so its item and colour must be set before this object is enabled; a
// later change shows at the next enabling.
void StakeLine::OnEnable() {
    const Roulette& bet = OnRoulettePage<Roulette>(platform());
    PreferenceStore& prefs = platform().prefs;
    const bool russian = IsRussian(prefs);
    const ItemsParanetrs& item = FindCatalogue(platform()).At(bet.idItems);
    std::string color;
    // With no colour object to read, `color` stays empty and the label names the item and price
    // alone.
    if (const Object* chosen = bet.choiceColor.get()) {
        const Language& name = ComponentOn<Language>(ChildAt(*chosen, "Name"));
        color = russian ? name.textRU : name.textEN;
    }
    const std::string stake = russian
                                  ? "Ставка: «" + ItemName(item, true) + "», " + PriceText(item.itemsPricent)
                                  : "Stake: " + ItemName(item, false) + ", " + PriceText(item.itemsPricent);
    // The joining words go in only with a colour name: "red" adds ", on red", while an empty name
    // leaves no dangling ", on ".
    Required(label, "StakeLine.label").text =
        color.empty() ? stake : stake + ByLanguage(prefs, ", на ", ", on ") + color;
}

}  // namespace lootline
