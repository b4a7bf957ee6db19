#pragma once

#include <string_view>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/scene.h"
#include "platform/xml.h"

namespace lootline {

// The inventory file cannot be read or parsed, has no root, or an entry holds no 32-bit
// number where one belongs. The message names the file.
struct InventoryError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The player's items, kept in one XML file of `InventoryDrop` entries under `root`. Every
// operation parses the file anew and every change replaces it whole.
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

    std::string path;
    // The root of the last parse; none before the file was first read, and after a read failed.
    std::optional<XmlElement> globalRoot;

    ObjectRef bttnInv;
    ObjectRef conteinerDrop;
    ObjectRef windowsSilling;

    void Awake() override;

    void Load();
    // Appends an entry made by NewInventoryEntry. Only `InventoryDrop` entries are carried
    // over into the new file.
    void SaveInventory(XmlElement drop);
    // Deletes the first entry with that save id and writes the file back, even unchanged.
    void CraftingDropDellit(std::int32_t idSaveItems);

    // Issues the next save id; the entry is not in the file until SaveInventory gets it.
    XmlElement NewInventoryEntry(std::int32_t idItems);

    // Removes from the kept root the first entry with that save id; false when none has it.
    bool RemoveEntry(std::int32_t idSaveItems);
    // Replaces the file with the kept root as it stands, everything on it included.
    void WriteBack();

    // Loads, then calls `visit` for each entry in file order; an entry without both numbers
    // ends the scan with an InventoryError after the earlier ones were visited. `visit` must
    // leave the inventory alone.
    void ScanEntries(const std::function<void(std::int32_t idSaveItems, std::int32_t idItems)>& visit);

    // The inventory panel: fills `conteinerDrop` with one `bttnInv` per entry.
    void LoadInventory();
    // Opens the sale window for a tapped item button, with the item's picture and price.
    void WindowsSilling(Object* bttn);
    // Sells the item of the open sale window for its catalogue price and removes its entry and
    // its button. When the entry is gone already it pays nothing, but still writes the file
    // back and closes the window.
    void SellingDrop();

private:
    XmlElement& KeptRoot();

    ObjectRef sillingBttnDrop;
};

}  // namespace lootline
