/*
 * Registers the components of contracts, crafting and the roulette in the caller's registry.
 * Components go in through Add; WinDropContract and LangText go in through Record, each ahead of
 * the components listed with it.
 */
#include "app/game_components.h"
#include "engine/registry.h"
#include "minigames/arrow.h"
#include "minigames/choice_color.h"
#include "minigames/choice_drop.h"
#include "minigames/contract_odds_view.h"
#include "minigames/contracts.h"
#include "minigames/craft.h"
#include "minigames/craft_odds_view.h"
#include "minigames/craft_slots.h"
#include "minigames/lang_text.h"
#include "minigames/load_drop.h"
#include "minigames/roulette.h"
#include "minigames/roulette_twich.h"
#include "minigames/stake_line.h"
#include "minigames/systems_craft.h"
#include "minigames/twich.h"
#include "minigames/wheel_odds_text.h"
#include "minigames/win_drop_contract.h"

namespace lootline {

// RegisterAllComponents calls this for the designer tools' scene and for a headless run alike, so
// a type added here reaches both.
void RegisterMinigames(engine::Registry& r) {
    r.Record<WinDropContract>();
    r.Add<Contracts>();
    r.Add<ContractOddsView>();

    r.Record<LangText>();
    r.Add<SystemsCraft>();
    r.Add<Craft>();
    r.Add<LoadDrop>();
    r.Add<CraftSlots>();
    r.Add<CraftOddsView>();

    r.Add<Roulette>();
    r.Add<ChoiceColor>();
    r.Add<ChoiceDrop>();
    r.Add<RouletteTwich>();
    r.Add<Twich>();
    r.Add<Arrow>();
    r.Add<WheelOddsText>();
    r.Add<StakeLine>();
}

}  // namespace lootline
