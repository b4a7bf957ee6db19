#include "minigames/contracts.h"

#include <string>

#include "game_common/language_rule.h"
#include "game_common/scene_lookup.h"
#include "game_common/selection_marker.h"
#include "minigames/contract_odds.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "player_data/drop.h"
#include "player_data/inventory_store.h"
#include "player_data/item_caption.h"
#include "player_data/item_toast.h"
#include "player_data/items.h"
#include "player_data/owned_items.h"
#include "player_data/pending_actions.h"

namespace lootline {

void Contracts::OnEnable() { ShowAmount(); }

void Contracts::OnDisable() {
    ForgetMarks();
    trueDrop = 0;
    amountContract = 0;
    idItemsContrack.clear();
    TrueEndFalseWinPanel(false);
    Object& panel = Required(erorContractPanel, "erorContractPanel");
    for (const char* message : {"Panel/TextEror2", "Panel/TextEror1", "Panel/TextEror3", "Panel/TextEror4"}) {
        ChildAt(panel, message).SetActive(false);
    }
    panel.SetActive(false);
}

void Contracts::ContractAmount(Object* drop, bool x) {
    const std::int32_t price = FindCatalogue(platform())
                                   .At(ComponentOn<Drop>(Required(drop, "the tapped item button")).idItems)
                                   .itemsPricent;
    if (x) {
        ++trueDrop;
        amountContract += price;
        marked_.push_back(drop->ref());
    } else {
        --trueDrop;
        amountContract -= price;
        std::erase_if(marked_, [&](const ObjectRef& button) { return button.get() == drop; });
    }
    ShowAmount();
}

void Contracts::ContractsGo() {
    if (trueDrop < kLeastContractItems) {
        ShowError("TextEror1");
        return;
    }
    if (amountContract < kLeastContractAmount || amountContract > kMostContractAmount) {
        ShowError("TextEror2");
        return;
    }
    // Looked up before anything is spent, so that a broken scene costs the player nothing.
    InventoryStore& inventory = InventoryStore::Of(platform());
    const Items& catalogue = FindCatalogue(platform());
    Image& wonPicture = ComponentOn<Image>(
        ChildAt(Required(win.winDropPanel.at(0), "win.winDropPanel"), "Viewport/Content/Drop/Drop"));

    std::vector<LedgerItem> spent;
    if (!MarksSpendable(inventory, catalogue, spent)) return;
    // The candidates are known before anything is spent: a window that holds no catalogue
    // item must not cost the player the marked items.
    const std::optional<std::int32_t> drawn = Draw(catalogue);
    if (!drawn) return;
    const std::int32_t won = *drawn;
    // The marked items out and the drawn one in, as one journalled action with one write of
    // the file: a stop at any point finishes the trade at the next start.
    PendingActions(platform())
        .Run({.action = StoredName(LedgerAction::Contract), .spend = std::move(spent), .grant = {{0, won}}});
    TrueEndFalseWinPanel(true);
    wonPicture.sprite = catalogue.At(won).items;
    ShowItemCaption(Required(win.winDropPanel.at(0), "win.winDropPanel"), catalogue.At(won));
    ToastItem(platform(), "Контракт: ", "Contract: ", catalogue.At(won));
}

std::optional<std::int32_t> Contracts::Draw(const Items& catalogue) {
    const bool dearer = TakesDearerSide(platform().random.IntRange(0, kContractSideRolls));
    if (!CollectCandidates(catalogue, dearer)) return std::nullopt;
    const std::int32_t b = platform().random.IntRange(0, static_cast<std::int32_t>(idItemsContrack.size()));
    return idItemsContrack.at(static_cast<std::size_t>(b));
}

void Contracts::TrueEndFalseWinPanel(bool x) {
    for (const ObjectRef& part : win.winDropPanel) Required(part, "win.winDropPanel").SetActive(x);
    for (const ObjectRef& part : win.contraktPanel) Required(part, "win.contraktPanel").SetActive(!x);
}

void Contracts::ForgetMarks() {
    for (const ObjectRef& button : marked_) {
        if (Object* live = button.get()) SetSelected(*live, false);
    }
    marked_.clear();
}

void Contracts::ShowAmount() {
    Required(pricentText, "pricentText").text =
        ByLanguage(platform().prefs, "сумма контракта: ", "contract amount: ") +
        std::to_string(amountContract) + " р.";
}

void Contracts::ShowError(std::string_view message) {
    Object& panel = Required(erorContractPanel, "erorContractPanel");
    ChildAt(panel, "Panel/" + std::string(message)).SetActive(true);
    panel.SetActive(true);
}

bool Contracts::MarksSpendable(InventoryStore& inventory, const Items& catalogue,
                               std::vector<LedgerItem>& spent) {
    std::int64_t marked = 0;
    std::vector<std::int32_t> ids;
    for (const ObjectRef& button : marked_) {
        const Object* live = button.get();
        if (!live || !IsSelected(*live)) continue;
        const Drop& drop = ComponentOn<Drop>(*live);
        spent.push_back({drop.idSaveItems, drop.idItems});
        ids.push_back(drop.idSaveItems);
        marked += catalogue.At(drop.idItems).itemsPricent;
    }
    // The count and the amount are kept tap by tap; a tap on a button of a list that was being
    // built anew would count an item that has left the page.
    if (static_cast<std::int64_t>(spent.size()) != trueDrop || marked != amountContract) {
        platform().log.Warning("contract refused: the page counts " + std::to_string(trueDrop) +
                               " items worth " + std::to_string(amountContract) + ", but the list has " +
                               std::to_string(spent.size()) + " marked worth " + std::to_string(marked) +
                               "; nothing was traded");
        ShowError("TextEror4");
        return false;
    }
    // An earlier trade of these items that a failed write left half done goes first; what it
    // spent is then no longer owned.
    PendingActions(platform()).FinishSpending(ids);
    if (const std::vector<std::int32_t> gone = NotOwned(inventory, ids); !gone.empty()) {
        platform().log.Warning("contract refused: save id " + std::to_string(gone.front()) +
                               " is no longer in the inventory file; nothing was traded");
        ShowError("TextEror4");
        return false;
    }
    return true;
}

bool Contracts::CollectCandidates(const Items& catalogue, bool dearer) {
    const PriceWindow window = WindowOf(amountContract, dearer);
    // Appended, not replacing: what the list held stays in front of the new candidates.
    const std::vector<std::int32_t> found = CandidatesOf(catalogue, window);
    idItemsContrack.insert(idItemsContrack.end(), found.begin(), found.end());
    if (found.empty()) {
        platform().log.Warning("contract of " + std::to_string(amountContract) + " on the " +
                               (dearer ? "dearer" : "cheaper") + " side: no catalogue item is priced above " +
                               std::to_string(window.floor) + " and at most " +
                               std::to_string(window.ceiling) + "; nothing was traded");
        ShowError("TextEror3");
    }
    return !found.empty();
}

}  // namespace lootline
