/*
 * Registers the contract and crafting types in the caller's registry. WinDropContract and LangText
 * go in through Record, each ahead of the components that follow; the other five use Add.
 */
#include "app/game_components.h"
#include "engine/registry.h"
#include "minigames/contracts.h"
#include "minigames/craft.h"
#include "minigames/craft_slots.h"
#include "minigames/lang_text.h"
#include "minigames/load_drop.h"
#include "minigames/systems_craft.h"
#include "minigames/win_drop_contract.h"

namespace lootline {

void RegisterMinigames(engine::Registry& r) {
    r.Record<WinDropContract>();
    r.Add<Contracts>();

    r.Record<LangText>();
    r.Add<SystemsCraft>();
    r.Add<Craft>();
    r.Add<LoadDrop>();
    r.Add<CraftSlots>();
}

}  // namespace lootline
