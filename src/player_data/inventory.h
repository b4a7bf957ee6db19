#pragma once

#include <string_view>

#include "platform/scene.h"

namespace lootline {

// The inventory panel on "Camera": its list of the player's items, one button per entry of the
// inventory file, and the sale window a button opens. The file itself is the InventoryStore's;
// the panel makes the store at its Awake and finishes, at its Start, what a stop left.
class Inventory : public Component {
public:
    static constexpr std::string_view kTypeName = "Inventory";
    template <class D>
    static void Describe(D& d) {
        d.Field("bttnInv", &Inventory::bttnInv)
            .Field("conteinerDrop", &Inventory::conteinerDrop)
            .Field("windowsSilling", &Inventory::windowsSilling)
            .Operation("LoadInventory", &Inventory::LoadInventory)
            .Operation("WindowsSilling", &Inventory::WindowsSilling)
            .Operation("SellingDrop", &Inventory::SellingDrop);
    }

    ObjectRef bttnInv;
    ObjectRef conteinerDrop;
    ObjectRef windowsSilling;

    void Awake() override;
    // Finishes what a stop left half done (PendingActions), before the first frame.
    void Start() override;

    // The inventory panel: fills `conteinerDrop` with one `bttnInv` per entry.
    void LoadInventory();
    // Opens the sale window for a tapped item button, with the item's picture and price.
    void WindowsSilling(Object* bttn);
    // Sells the item of the open sale window for its catalogue price and removes its entry and
    // its button. When the entry is gone already it pays nothing, but still writes the file
    // back and closes the window.
    void SellingDrop();

private:
    ObjectRef sillingBttnDrop;
};

}  // namespace lootline
