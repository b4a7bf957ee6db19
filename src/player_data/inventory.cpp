#include "player_data/inventory.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "game_common/language_rule.h"
#include "game_common/notice_board.h"
#include "game_common/sale_text.h"
#include "game_common/scene_lookup.h"
#include "game_common/toast_board.h"
#include "game_common/well_known.h"
#include "platform/ledger.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/store_recovery.h"
#include "platform/widgets.h"
#include "player_data/drop.h"
#include "player_data/inventory_list.h"
#include "player_data/inventory_order.h"
#include "player_data/inventory_store.h"
#include "player_data/item_caption.h"
#include "player_data/item_locks.h"
#include "player_data/items.h"
#include "player_data/pending_actions.h"
#include "player_data/restore_offer.h"

namespace lootline {

const Object* Inventory::PadlockOf(Platform& platform) {
    const Object* camera = platform.scene.Find(well_known::kCamera);
    const Inventory* inventory = camera ? camera->GetComponent<Inventory>() : nullptr;
    return inventory ? inventory->padlock.get() : nullptr;
}

void Inventory::Awake() { InventoryStore::Of(platform()); }

void Inventory::Start() {
    InventoryStore& store = InventoryStore::Of(platform());
    store.OpenTheLedger();
    // On a kept copy of a damaged store, the file is what the player holds, not the copy's ledger.
    const std::optional<StoreCopy> storeCopy = platform().storeRecovery.Offered();
    if (storeCopy) store.ExplainTheFileToTheLedger();
    PendingActions(platform()).FinishLeftovers();
    // With nothing left half done, what the ledger says the player owns is what they own.
    if (platform().ledger.Pending().empty()) {
        const auto [came, left] = store.KeepInLineWithTheLedger();
        if (came + left != 0)
            NoticeBoard::Post(
                platform(),
                "Инвентарь восстановлен по истории действий: вернулось предметов: " + std::to_string(came) +
                    ", убрано: " + std::to_string(left) + ".",
                "Your inventory was put back in line with your history: " + std::to_string(came) +
                    (came == 1 ? " item came back, " : " items came back, ") + std::to_string(left) +
                    " left.");
    }
    // An unreadable file is said so at once, not first when the player looks for an item.
    try {
        store.Load();
    } catch (const InventoryError&) {}
    // Last, so that the player answers this before anything the inventory file asks.
    if (storeCopy) RestoreOffer::MakeForStoreCopy(platform(), *storeCopy);
}

void Inventory::LoadInventory() {
    Object& container = Required(conteinerDrop, "conteinerDrop");
    const InventoryView view = InventoryView::Stored(platform().prefs);
    // Shown again in the frame that closed it (the sale window's Cancel), on an unchanged file
    // and view: the buttons the closing was about to destroy stay, and nothing is read.
    try {
        if (shown_ && shown_->view == view && StillShown(platform(), container, shown_->list))
            return KeepClearedList(platform().scene, container);
    } catch (const InventoryError&) {
        // Told below, as the list is built.
    }
    shown_.reset();
    std::exception_ptr damaged;
    const std::vector<LedgerItem> owned = OwnedEntries(platform(), &damaged);
    // The ledger is read only for a filter by case, the one choice that needs it.
    const std::vector<LedgerRow> rows =
        view.fromCase.empty() ? std::vector<LedgerRow>{} : platform().ledger.Rows();
    const ShownItems shown = Arrange(owned, FindCatalogue(platform()), view, OriginsOf(rows));
    for (const LedgerItem& entry : shown.notInCatalogue) SayNotInCatalogue(platform(), entry);
    const std::size_t buttons = BuildItemButtons(
        platform(), Required(bttnInv, "bttnInv"), container, shown.items,
        [this](std::int32_t count) { platform().log.Info(std::to_string(count)); }, padlock.get(),
        Leaving::KeptWhileTheyFollowTheFile);
    if (totalValue)
        ComponentOn<Text>(*totalValue).text =
            ByLanguage(platform().prefs, "всего: ", "total: ") + PriceText(shown.value);
    if (Object* note = nothingMatches.get()) note->SetActive(!owned.empty() && shown.items.empty());
    if (damaged) std::rethrow_exception(damaged);
    shown_ = Shown{StampNow(platform(), buttons), view};
}

void Inventory::WindowsSilling(Object* bttn) {
    sillingBttnDrop = Required(bttn, "the tapped item button").ref();
    Object& window = Required(windowsSilling, "windowsSilling");
    window.SetActive(true);
    const ItemsParanetrs& item = FindCatalogue(platform()).At(ComponentOn<Drop>(*bttn).idItems);
    ComponentOn<Image>(ChildAt(window, "Image/PanelDrop/Drop")).sprite = item.items;
    ShowItemCaption(window, item);
    ComponentOn<Text>(ChildAt(window, "Image/Sell/Text")).text =
        SaleText(platform().prefs, item.itemsPricent);
    ShowLock(window, *bttn);
}

void Inventory::LockDrop() {
    Object& bttn = Required(sillingBttnDrop, "the item button on sale");
    ItemLocks& locks = ItemLocks::Of(platform());
    const std::int32_t id = ComponentOn<Drop>(bttn).idSaveItems;
    locks.SetLocked(id, !locks.IsLocked(id));
    ShowLock(Required(windowsSilling, "windowsSilling"), bttn);
}

void Inventory::ShowLock(Object& window, Object& bttn) {
    const bool locked = ItemLocks::Of(platform()).IsLocked(ComponentOn<Drop>(bttn).idSaveItems);
    PreferenceStore& prefs = platform().prefs;
    ComponentOn<Text>(ChildAt(window, "Image/Title")).text =
        locked ? ByLanguage(prefs, "ПРЕДМЕТ ЗАКРЕПЛЁН", "THIS ITEM IS LOCKED")
               : ByLanguage(prefs, "ПРОДАТЬ ПРЕДМЕТ?", "SELL THIS ITEM?");
    ComponentOn<Text>(ChildAt(window, "Image/Lock/Label")).text =
        locked ? ByLanguage(prefs, "ОТКРЕПИТЬ", "UNLOCK") : ByLanguage(prefs, "ЗАКРЕПИТЬ", "LOCK");
    // The padlock lights up when the item is locked, and stays faint while it may be sold.
    ComponentOn<Image>(ChildAt(window, "Image/Lock/Icon")).color =
        locked ? Color{1, 0.85f, 0.35f, 1} : Color{0.62f, 0.6f, 0.72f, 0.55f};
    ChildAt(window, "Image/Sell").SetActive(!locked);
    if (padlock) ShowPadlock(platform(), bttn, *padlock, locked);
}

void Inventory::SellingDrop() {
    InventoryStore& store = InventoryStore::Of(platform());
    store.Load();
    Object& bttn = Required(sillingBttnDrop, "the item button on sale");
    const Drop& drop = ComponentOn<Drop>(bttn);
    if (ItemLocks::Of(platform()).IsLocked(drop.idSaveItems)) {
        ItemLocks::SayLocked(platform());
        return;
    }
    // The price is known before anything changes, so that an item missing from the catalogue
    // sells nothing rather than taking the entry away unpaid.
    const std::int32_t price = FindCatalogue(platform()).At(drop.idItems).itemsPricent;
    PendingActions actions(platform());
    // A sale of this item that a failed write left half done is finished, not begun again.
    bool sold = actions.FinishSpending(drop.idSaveItems);
    if (store.Holds(drop.idSaveItems)) {
        // The file goes first, and the sale is journalled before it: a stop anywhere leaves
        // the item either owned and unpaid, or gone and paid at the next start.
        actions.Run({.action = StoredName(LedgerAction::Sold),
                     .coins = price,
                     .spend = {{drop.idSaveItems, drop.idItems}}});
        sold = true;
    } else {
        store.WriteBack();
    }
    if (sold) {
        platform().scene.Destroy(bttn);
        ToastBoard::PostPaid(platform(), price);
    }
    Required(windowsSilling, "windowsSilling").SetActive(false);
}

}  // namespace lootline
