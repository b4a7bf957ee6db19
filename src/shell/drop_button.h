#pragma once

#include "platform/scene.h"
#include "player_data/drop.h"

namespace lootline {

// The item button as a scene has it (a "Drop"): its item, and the taps that hand it to the page
// whose list it is in, the inventory's sale, a contract, crafting or the roulette's bet. A
// locked item opens its sale window only.
class DropButton : public Drop {
public:
    template <class D>
    static void Describe(D& d) {
        Drop::Describe(d);
        d.Operation("Sell", &DropButton::Sell)
            .Operation("Contracts", &DropButton::Contracts)
            .Operation("Craft", &DropButton::Craft)
            .Operation("Rate", &DropButton::Rate);
    }

    // An inventory button's tap: the click, then the sale window for this item.
    void Sell();
    // A contract list button's tap: marks or unmarks the item and updates the contract amount.
    void Contracts();
    // A crafting list button's tap: puts the item into a slot, or takes it out again.
    void Craft();
    // A roulette list button's tap: the click, then `drop` (the button itself, as the scene
    // binds it) becomes the bet's item.
    void Rate(Object* drop);

private:
    // A locked item goes into no contract, slot or bet: the player is told, and true is returned.
    bool RefusedAsLocked();
};

}  // namespace lootline
