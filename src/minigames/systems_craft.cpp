#include "minigames/systems_craft.h"

#include <algorithm>
#include <string>

#include "game_common/language_rule.h"
#include "game_common/palette.h"
#include "game_common/scene_lookup.h"
#include "game_common/selection_marker.h"
#include "minigames/craft_chance.h"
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
namespace {

// The error panel's messages: fewer than five items, and an item in a slot no longer owned.
constexpr std::string_view kTooFewMessage = "TextEror1";
constexpr std::string_view kNotOwnedMessage = "TextEror2";

}  // namespace

void SystemsCraft::OnEnable() {
    numberDrop = 0;
    idItemsCraft = 0;
    // NOTE: the opening text is not the later one with a chance of 0: its Russian spells
    // "придмет" and its English has a space before the per cent sign.
    Required(percent, "percent").text =
        ByLanguage(platform().prefs, "шанс получить придмет: 0%", "chance to get the item: 0 %");
    EmptySlots();
}

void SystemsCraft::EmptySlots() {
    for (ObjectRef& slot : dropCraft) {
        if (Object* button = slot.get()) SetSelected(*button, false);
        slot = ObjectRef{};
    }
    numberDrop = 0;
}

void SystemsCraft::OnDisable() {
    Object& page = gameObject();
    ChildAt(page, "ItemsCraft").SetActive(true);
    ChildAt(page, "PanelCrafting").SetActive(false);
    ChildAt(page, "PanelEror").SetActive(false);
    ChildAt(page, "PanelCraftingResult").SetActive(false);
}

void SystemsCraft::AddObj(Object* drop) {
    numberDrop = FilledSlots();
    if (numberDrop >= static_cast<std::int32_t>(kSlots)) return;
    const std::size_t slot = SlotOf(nullptr);
    if (slot == kSlots) return;
    Object& button = Required(drop, "the tapped item button");
    dropCraft[slot] = button.ref();
    SetSelected(button, true);
    Percent();
    ++numberDrop;
}

void SystemsCraft::DeleteObj(Object* drop) {
    Object& button = Required(drop, "the tapped item button");
    const std::size_t slot = SlotOf(&button);
    if (slot == kSlots) return;
    dropCraft[slot] = ObjectRef{};
    SetSelected(button, false);
    Percent();
    --numberDrop;
}

void SystemsCraft::Crafting() {
    numberDrop = FilledSlots();
    if (numberDrop != static_cast<std::int32_t>(kSlots)) {
        ShowError(kTooFewMessage);
        return;
    }
    // Everything the craft needs is looked up before anything is spent, so that a broken
    // scene or a stale slot costs the player nothing.
    Object& page = gameObject();
    Object& result = ChildAt(page, "PanelCraftingResult");
    Image& picture = ComponentOn<Image>(ChildAt(result, "WinDrop/Viewport/Content/Drop/Drop"));
    Text& message = ComponentOn<Text>(ChildAt(result, "Items/PricentText"));
    InventoryStore& inventory = InventoryStore::Of(platform());
    const Items& catalogue = FindCatalogue(platform());
    std::array<const Drop*, kSlots> slots{};
    std::array<std::int32_t, kSlots> spent{};
    if (!SlotsSpendable(inventory, slots, spent)) return;

    const auto [success, kept] = Draw();
    const LangText& text = messagesWinEnaOver.at(success ? 0 : 1);
    PendingAction plan{.action = StoredName(success ? LedgerAction::Crafted : LedgerAction::CraftFailed)};
    for (std::size_t i = 0; i < kSlots; ++i) {
        if (i != kept) plan.spend.push_back({spent[i], slots[i]->idItems});
    }
    // The target's save id is issued as the craft finishes, above every spent one.
    if (success) plan.grant.push_back({0, idItemsCraft});
    // One journalled action with one write of the file: a stop at any point finishes the craft
    // as it was rolled at the next start.
    PendingActions(platform()).Run(std::move(plan));
    const ItemsParanetrs& shown = catalogue.At(success ? idItemsCraft : slots[kept]->idItems);
    picture.sprite = shown.items;
    ShowItemCaption(result, shown);
    message.color = success ? kSuccessColor : kFailureColor;
    message.text = ByLanguage(platform().prefs, text.ru, text.en);
    ChildAt(page, "PanelCrafting").SetActive(false);
    result.SetActive(true);
    if (success) {
        ToastItem(platform(), "Крафт удался: ", "Crafted: ", catalogue.At(idItemsCraft));
    } else {
        ToastItem(platform(), "Крафт не удался, вернулся предмет ",
                  "Craft failed, back: ", catalogue.At(slots[kept]->idItems));
    }
}

SystemsCraft::Roll SystemsCraft::Draw() {
    if (CraftSucceeds(platform().random.IntRange(0, kCraftRolls), percentT)) return {true, kSlots};
    // A failure gives one slot's item back by leaving it where it is, with its save id.
    return {false, static_cast<std::size_t>(platform().random.IntRange(0, kKeptSlotChoices))};
}

bool SystemsCraft::SlotsSpendable(InventoryStore& inventory, std::array<const Drop*, kSlots>& slots,
                                  std::array<std::int32_t, kSlots>& spent) {
    for (std::size_t i = 0; i < kSlots; ++i) {
        slots[i] = &ComponentOn<Drop>(*dropCraft[i]);
        spent[i] = slots[i]->idSaveItems;
    }
    // An earlier craft of these items that a failed write left half done goes first; what it
    // spent is then no longer owned.
    PendingActions(platform()).FinishSpending(spent);
    if (const std::vector<std::int32_t> gone = NotOwned(inventory, spent); !gone.empty()) {
        platform().log.Warning("craft refused: save id " + std::to_string(gone.front()) +
                               " is no longer in the inventory file; nothing was spent");
        ShowError(kNotOwnedMessage);
        return false;
    }
    return true;
}

void SystemsCraft::Percent() {
    const Items& catalogue = FindCatalogue(platform());
    std::int64_t total = 0;
    for (const ObjectRef& slot : dropCraft) {
        if (!slot) continue;
        total += catalogue.At(ComponentOn<Drop>(*slot).idItems).itemsPricent;
        platform().log.Info(std::to_string(total));
    }
    percentT = CraftChance(total, catalogue.At(idItemsCraft).itemsPricent);
    Required(percent, "percent").text =
        ByLanguage(platform().prefs, "шанс получить предмет: ", "chance to get the item: ") +
        std::to_string(percentT) + "%";
}

void SystemsCraft::ShowError(std::string_view message) {
    Object& panel = ChildAt(gameObject(), "PanelEror");
    for (const std::string_view each : {kTooFewMessage, kNotOwnedMessage}) {
        ChildAt(panel, "Panel/" + std::string(each)).SetActive(each == message);
    }
    panel.SetActive(true);
}

std::int32_t SystemsCraft::FilledSlots() const {
    // The iterator form: the browser build's standard library has no std::ranges::count_if.
    return static_cast<std::int32_t>(
        std::count_if(dropCraft.begin(), dropCraft.end(), [](const ObjectRef& slot) { return bool(slot); }));
}

std::size_t SystemsCraft::SlotOf(const Object* drop) const {
    for (std::size_t i = 0; i < kSlots; ++i) {
        if (dropCraft[i].get() == drop) return i;
    }
    return kSlots;
}

}  // namespace lootline
