#include "player_data/inventory.h"

#include <string>

#include "game_common/sale_text.h"
#include "game_common/scene_lookup.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/widgets.h"
#include "player_data/drop.h"
#include "player_data/inventory_list.h"
#include "player_data/inventory_store.h"
#include "player_data/items.h"
#include "player_data/pending_actions.h"

namespace lootline {

void Inventory::Awake() { InventoryStore::Of(platform()); }

void Inventory::Start() {
    InventoryStore& store = InventoryStore::Of(platform());
    store.OpenTheLedger();
    PendingActions(platform()).FinishLeftovers();
    // An unreadable file is said so at once, not first when the player looks for an item.
    try {
        store.Load();
    } catch (const InventoryError&) {}
}

void Inventory::LoadInventory() {
    BuildInventoryList(platform(), Required(bttnInv, "bttnInv"), Required(conteinerDrop, "conteinerDrop"),
                       [this](std::int32_t count) { platform().log.Info(std::to_string(count)); });
}

void Inventory::WindowsSilling(Object* bttn) {
    sillingBttnDrop = Required(bttn, "the tapped item button").ref();
    Object& window = Required(windowsSilling, "windowsSilling");
    window.SetActive(true);
    const ItemsParanetrs& item = FindCatalogue(platform()).At(ComponentOn<Drop>(*bttn).idItems);
    ComponentOn<Image>(ChildAt(window, "Image/PanelDrop/Drop")).sprite = item.items;
    ComponentOn<Text>(ChildAt(window, "Image/Sell/Text")).text =
        SaleText(platform().prefs, item.itemsPricent);
}

void Inventory::SellingDrop() {
    InventoryStore& store = InventoryStore::Of(platform());
    store.Load();
    Object& bttn = Required(sillingBttnDrop, "the item button on sale");
    const Drop& drop = ComponentOn<Drop>(bttn);
    // The price is known before anything changes, so that an item missing from the catalogue
    // sells nothing rather than taking the entry away unpaid.
    const std::int32_t price = FindCatalogue(platform()).At(drop.idItems).itemsPricent;
    PendingActions actions(platform());
    // A sale of this item that a failed write left half done is finished, not begun again.
    bool sold = actions.FinishSpending(drop.idSaveItems);
    if (store.Holds(drop.idSaveItems)) {
        // The file goes first, and the sale is journalled before it: a stop anywhere leaves
        // the item either owned and unpaid, or gone and paid at the next start.
        actions.Finish(actions.Begin({.action = StoredName(LedgerAction::Sold),
                                      .coins = price,
                                      .spend = {{drop.idSaveItems, drop.idItems}}}));
        sold = true;
    } else {
        store.WriteBack();
    }
    if (sold) platform().scene.Destroy(bttn);
    Required(windowsSilling, "windowsSilling").SetActive(false);
}

}  // namespace lootline
