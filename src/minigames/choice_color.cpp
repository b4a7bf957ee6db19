/*
 * Hands MarkChoice the roulette's own choiceColor along with the tapped object, so the bet is held
 * by the Roulette component, not here.
 */
#include "minigames/choice_color.h"

#include "game_common/scene_lookup.h"
#include "game_common/well_known.h"

namespace lootline {

void ChoiceColor::Awake() { rouletteScript = RefOf(OnRoulettePage<Roulette>(platform())); }

void ChoiceColor::Color(Object* color) {
    MarkChoice(Required(rouletteScript, "ChoiceColor.rouletteScript").choiceColor,
               Required(color, "the tapped colour"));
}

}  // namespace lootline
