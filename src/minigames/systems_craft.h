#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "minigames/lang_text.h"
#include "platform/scene.h"
#include "platform/widgets.h"

namespace lootline {

class Drop;
class InventoryStore;

// The crafting page: five items from the crafting list go into five slots, and a craft turns
// them into the chosen target with the shown chance, or gives one of them back. Its children
// are the recipe list "ItemsCraft", the crafting panel "PanelCrafting", the error panel
// "PanelEror" and the result panel "PanelCraftingResult".
class SystemsCraft : public Component {
public:
    // What a craft rolled: the target, or the slot whose item comes back.
    struct Roll {
        bool success = false;
        std::size_t kept = 0;  // kSlots on a success
    };

    static constexpr std::string_view kTypeName = "SystemsCraft";
    template <class D>
    static void Describe(D& d) {
        d.Field("percent", &SystemsCraft::percent)
            .Field("messagesWinEnaOver", &SystemsCraft::messagesWinEnaOver)
            .Operation("Crafting", &SystemsCraft::Crafting);
    }

    static constexpr std::size_t kSlots = 5;

    // Each holds an item button of the crafting list; a destroyed button counts as empty.
    std::array<ObjectRef, kSlots> dropCraft;
    // The target's item index.
    std::int32_t idItemsCraft = 0;
    ComponentRef<Text> percent;
    // Entry 0 the success message, entry 1 the failure message.
    std::vector<LangText> messagesWinEnaOver;

    void OnEnable() override;
    void OnDisable() override;

    // Takes every item button out of its slot, its mark with it: the list keeps its buttons
    // while the page is away, so the page opened again starts from empty slots.
    void EmptySlots();
    // Puts an item button into the first empty slot; a sixth is ignored.
    void AddObj(Object* drop);
    // Takes an item button out of its slot.
    void DeleteObj(Object* drop);
    // The craft: the slots' items leave and the target joins, or, failed, all but one leave.
    void Crafting();
    // The chance the next craft rolls against, in whole percent, as the last change of the
    // slots computed it.
    std::int32_t Chance() const { return percentT; }
    // The craft's draw at that chance, as Crafting rolls it, with nothing spent.
    Roll Draw();

private:
    void Percent();
    // Fills `slots` with the Drop of each slot's button (all five are filled) and `spent` with
    // its save id. They may be spent when every item is still in the inventory file; otherwise
    // the error panel says so and the log says why.
    bool SlotsSpendable(InventoryStore& inventory, std::array<const Drop*, kSlots>& slots,
                        std::array<std::int32_t, kSlots>& spent);
    // Shows the error panel with only the message child `message` ("Panel/...") on.
    void ShowError(std::string_view message);
    std::int32_t FilledSlots() const;
    // The first slot holding `drop`, or kSlots.
    std::size_t SlotOf(const Object* drop) const;

    // How many slots hold a button, counted again before each add and craft: a slot's button
    // can be destroyed under it (the list built again with the page open), and then the slot
    // is empty.
    std::int32_t numberDrop = 0;
    std::int32_t percentT = 0;
};

}  // namespace lootline
