/*
 * Adds seven component types for the bet page and the wheel to the caller's registry, using Add
 * alone, and keeps nothing of its own between calls.
 */
#include "app/game_components.h"
#include "engine/registry.h"
#include "minigames/arrow.h"
#include "minigames/choice_color.h"
#include "minigames/choice_drop.h"
#include "minigames/roulette.h"
#include "minigames/roulette_twich.h"
#include "minigames/twich.h"
#include "minigames/wheel_odds_text.h"

namespace lootline {

void RegisterRoulette(engine::Registry& r) {
    r.Add<Roulette>();
    r.Add<ChoiceColor>();
    r.Add<ChoiceDrop>();

    r.Add<RouletteTwich>();
    r.Add<Twich>();
    r.Add<Arrow>();
    r.Add<WheelOddsText>();
}

}  // namespace lootline
