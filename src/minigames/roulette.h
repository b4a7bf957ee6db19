#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene.h"

namespace lootline {

// The roulette page: the bet of one owned item on one colour. The bet page "Choice" picks
// both, the wheel page "Roulette" spins them, the panel "Error" tells what is missing.
class Roulette : public Component {
public:
    static constexpr std::string_view kTypeName = "Roulette";
    template <class D>
    static void Describe(D& d) {
        d.Field("bttnRoulette", &Roulette::bttnRoulette)
            .Field("conteinerDrop", &Roulette::conteinerDrop)
            .Operation("LoadInventory", &Roulette::LoadInventory)
            .Operation("MakeBet", &Roulette::MakeBet);
    }

    // Run-time: the chosen colour object and item button, none until chosen.
    ObjectRef choiceColor;
    ObjectRef choiceDrop;
    // The template of an item button, and the list it is cloned into.
    ObjectRef bttnRoulette;
    ObjectRef conteinerDrop;
    // Run-time: the bet item, fixed by a bet that holds.
    std::int32_t idItems = 0;
    std::int32_t idSaveItems = 0;

    // The item list of the bet page: one button per inventory entry.
    void LoadInventory();
    // Hands a bet with both a colour and an item to the wheel page; otherwise says what is
    // missing.
    void MakeBet();
    // The error panel with the message in the player's language.
    void ShowError(std::string_view russian, std::string_view english);

    // Leaving the page forgets the bet and brings the bet page back for the next visit.
    void OnDisable() override;
};

// Makes `chosen` the one marked choice of a slot (a colour or an item): the marker of the
// earlier choice goes off and its own comes on. There is no way to unchoose.
void MarkChoice(ObjectRef& slot, Object& chosen);

}  // namespace lootline
