/*
 * Writes the tapped colour button into the bet of the Roulette that Awake looked up, through the
 * shared MarkChoice.
 */
#include "minigames/choice_color.h"

#include "game_common/scene_lookup.h"

namespace lootline {

void ChoiceColor::Awake() { rouletteScript = RefOf(WellKnown<Roulette>(platform(), kRoulettePage)); }

void ChoiceColor::Color(Object* color) {
    MarkChoice(Required(rouletteScript, "ChoiceColor.rouletteScript").choiceColor,
               Required(color, "the tapped colour"));
}

}  // namespace lootline
