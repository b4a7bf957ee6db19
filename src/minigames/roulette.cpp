/*
 * Carries a bet from choice to wheel: MarkChoice records a colour or an item in a slot, MakeBet
 * copies the item's ids once both are chosen and swaps the bet page for the wheel page, and
 * OnDisable undoes all of it. The spin control later reads the colour and the copied ids from
 * here.
 */
#include "minigames/roulette.h"

#include "game_common/language_rule.h"
#include "game_common/scene_lookup.h"
#include "game_common/selection_marker.h"
#include "platform/platform.h"
#include "platform/widgets.h"
#include "player_data/drop.h"
#include "player_data/inventory.h"
#include "player_data/inventory_list.h"

namespace lootline {

void Roulette::LoadInventory() {
    BuildInventoryList(platform(), Required(bttnRoulette, "Roulette.bttnRoulette"),
                       Required(conteinerDrop, "Roulette.conteinerDrop"), {},
                       Inventory::PadlockOf(platform()));
}

// The colour is asked for first, so with neither chosen the colour message shows.
void Roulette::MakeBet() {
    if (!choiceColor) {
        ShowError("выберите цвет для ставки", "choose a color for your bet");
        return;
    }
    if (!choiceDrop) {
        ShowError("Выберите предмет для ставки", "select an item rates");
        return;
    }
    // The ids are copied only past both checks, so a refused bet leaves them as they were.
    const Drop& bet = ComponentOn<Drop>(*choiceDrop);
    idItems = bet.idItems;
    idSaveItems = bet.idSaveItems;
    ChildAt(gameObject(), "Roulette").SetActive(true);
    ChildAt(gameObject(), "Choice").SetActive(false);
}

void Roulette::ShowError(std::string_view russian, std::string_view english) {
    Object& error = ChildAt(gameObject(), "Error");
    error.SetActive(true);
    ComponentOn<Text>(ChildAt(error, "Panel/Text")).text = ByLanguage(platform().prefs, russian, english);
}

void Roulette::OnDisable() {
    ChildAt(gameObject(), "Choice").SetActive(true);
    ChildAt(gameObject(), "Roulette").SetActive(false);
    ChildAt(gameObject(), "Error").SetActive(false);
    if (choiceColor) SetSelected(*choiceColor, false);
    choiceColor = {};
    // The list is destroyed with the bet page, so its marker is left as it is.
    choiceDrop = {};
    idItems = 0;
    idSaveItems = 0;
}

void MarkChoice(ObjectRef& slot, Object& chosen) {
    // The old marker must go off before the new one comes on: choosing the same object again then
    // ends with it marked, where the reverse order would leave it unmarked.
    if (slot) SetSelected(*slot, false);
    slot = chosen.ref();
    SetSelected(chosen, true);
}

}  // namespace lootline
