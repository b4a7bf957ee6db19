#pragma once

#include <optional>
#include <string_view>

#include "platform/platform.h"
#include "platform/scene.h"
#include "player_data/inventory_list.h"
#include "player_data/inventory_order.h"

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
            .Field("padlock", &Inventory::padlock)
            .Field("totalValue", &Inventory::totalValue)
            .Field("nothingMatches", &Inventory::nothingMatches)
            .Operation("LoadInventory", &Inventory::LoadInventory)
            .Operation("WindowsSilling", &Inventory::WindowsSilling)
            .Operation("SellingDrop", &Inventory::SellingDrop)
            .Operation("LockDrop", &Inventory::LockDrop);
    }

    ObjectRef bttnInv;
    ObjectRef conteinerDrop;
    ObjectRef windowsSilling;
    // What a locked item's button carries over its picture.
    ObjectRef padlock;
    // The label of what the shown items sell for together; none in a scene without one.
    ObjectRef totalValue;
    // Shown while the player's choice of rarity or case hides every item they own.
    ObjectRef nothingMatches;

    // The padlock of the game's inventory, for the other lists of owned items; none in a scene
    // without one.
    static const Object* PadlockOf(Platform& platform);

    void Awake() override;
    // Finishes what a stop left half done (PendingActions), before the first frame.
    void Start() override;

    // The inventory panel: fills `conteinerDrop` with one `bttnInv` per entry that the player's
    // choice of order and filter shows (InventoryView), in its order, and says what they are worth.
    void LoadInventory();
    // Opens the sale window for a tapped item button, with the item's picture and price.
    void WindowsSilling(Object* bttn);
    // Sells the item of the open sale window for its catalogue price and removes its entry and
    // its button. When the entry is gone already it pays nothing, but still writes the file
    // back and closes the window. A locked item is refused, and the window stays.
    void SellingDrop();
    // Locks the item of the open sale window, or unlocks it: a locked item is not sold nor
    // spent by any page until it is unlocked here.
    void LockDrop();

private:
    // The window's title, its lock button and the button's padlock, as the item's lock stands.
    void ShowLock(Object& window, Object& bttn);

    ObjectRef sillingBttnDrop;
    // What the list was last built from, when it was built whole.
    struct Shown {
        ListStamp list;
        InventoryView view;
    };
    std::optional<Shown> shown_;
};

}  // namespace lootline
