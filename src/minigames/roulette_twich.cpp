#include "minigames/roulette_twich.h"

#include <string>

#include "game_common/experience.h"
#include "game_common/scene_lookup.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "player_data/inventory_store.h"
#include "player_data/owned_items.h"
#include "player_data/pending_actions.h"

namespace lootline {

void RouletteTwich::Twich() {
    Roulette& bet = Required(rouletteScript, "RouletteTwich.rouletteScript");
    lootline::Twich& wheel = Required(twich, "RouletteTwich.twich");
    if (wheel.twich) {
        platform().log.Warning("a spin was asked for while the wheel still turns; refused, nothing spent");
        return;
    }
    const std::string color = Required(bet.choiceColor, "the bet's colour").name();

    // The item goes first, and only if it is still owned: a bet item sold, traded or spent
    // since the bet was made (or by an action a failed write left half done) must not buy a
    // spin.
    InventoryStore& inventory = InventoryStore::Of(platform());
    PendingActions actions(platform());
    const std::int32_t spent[] = {bet.idSaveItems};
    actions.FinishSpending(spent);
    if (!NotOwned(inventory, spent).empty()) {
        platform().log.Warning("the bet item (save id " + std::to_string(bet.idSaveItems) +
                               ") is no longer in the inventory file; the spin is refused, nothing spent");
        bet.ShowError(notOwned.ru, notOwned.en);
        return;
    }
    // The wheel's result is not known until it settles, so until then a stop gives the stake
    // back, as a new entry: its own save id is spent by the bet.
    const std::int64_t stake = actions.Begin({.action = StoredName(LedgerAction::BetReturned),
                                              .spend = {{bet.idSaveItems, bet.idItems}},
                                              .grant = {{0, bet.idItems}}});
    actions.TakeOut(stake);

    wheel.Spin(color, bet.idItems, stake);
    for (std::size_t i = 0; i < 3; ++i) SetInteractable(i, false);
    SetLeaveControls(false);
    PreferenceStore& prefs = platform().prefs;
    prefs.SetInt("OpenRouletteInt",
                 prefs.HasKey("OpenRouletteInt") ? prefs.GetInt("OpenRouletteInt") + 1 : 1);
    AwardExperience(platform());
}

void RouletteTwich::Stopped() {
    Entry(3).SetActive(true);
    SetInteractable(2, true);
    Entry(2).SetActive(false);
    SetLeaveControls(true);
}

void RouletteTwich::OnDisable() {
    SetInteractable(0, true);
    SetInteractable(1, true);
    Entry(2).SetActive(true);
    for (std::size_t i = 3; i < 6; ++i) Entry(i).SetActive(false);
    SetLeaveControls(true);
}

Object& RouletteTwich::Entry(std::size_t index) {
    return Required(objAvtive.at(index), "RouletteTwich.objAvtive[" + std::to_string(index) + "]");
}

void RouletteTwich::SetInteractable(std::size_t index, bool interactable) {
    ComponentOn<Button>(Entry(index)).interactable = interactable;
}

void RouletteTwich::SetLeaveControls(bool interactable) {
    for (std::size_t i = 0; i < leaveControls.size(); ++i)
        Required(leaveControls[i], "RouletteTwich.leaveControls[" + std::to_string(i) + "]").interactable =
            interactable;
}

}  // namespace lootline
