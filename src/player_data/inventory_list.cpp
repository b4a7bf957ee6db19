#include "player_data/inventory_list.h"

#include "game_common/children.h"
#include "game_common/content_height.h"
#include "game_common/sale_text.h"
#include "game_common/scene_lookup.h"
#include "platform/log.h"
#include "platform/widgets.h"
#include "player_data/drop.h"
#include "player_data/inventory_store.h"
#include "player_data/item_locks.h"
#include "player_data/items.h"

namespace lootline {
namespace {

// A template may show what the item sells for, so that a player can tell dear from cheap: on
// the button's own object, or in a child "Price" where the label lies over other children.
Text* PriceLabel(Object& button) {
    if (Text* own = button.GetComponent<Text>()) return own;
    Object* price = button.Find("Price");
    return price ? &ComponentOn<Text>(*price) : nullptr;
}

}  // namespace

void BuildInventoryList(Platform& platform, const Object& templ, Object& container,
                        const std::function<void(std::int32_t count)>& grown, const Object* padlock) {
    std::exception_ptr damaged;
    const std::vector<LedgerItem> owned = OwnedEntries(platform, &damaged);
    BuildItemButtons(platform, templ, container, owned, grown, padlock);
    if (damaged) std::rethrow_exception(damaged);
}

std::vector<LedgerItem> OwnedEntries(Platform& platform, std::exception_ptr* damaged) {
    std::vector<LedgerItem> owned;
    try {
        InventoryStore::Of(platform).ScanEntries([&](std::int32_t idSaveItems, std::int32_t idItems) {
            owned.push_back({idSaveItems, idItems});
        });
    } catch (const InventoryError&) {
        if (!damaged) throw;
        *damaged = std::current_exception();
    }
    return owned;
}

void BuildItemButtons(Platform& platform, const Object& templ, Object& container,
                      std::span<const LedgerItem> shown, const std::function<void(std::int32_t count)>& grown,
                      const Object* padlock) {
    std::int32_t count = 0;
    const Items& catalogue = FindCatalogue(platform);
    const ItemLocks& locks = ItemLocks::Of(platform);
    for (const auto& [idSaveItems, idItems] : shown) {
        // One item the catalogue no longer has (an older or a damaged save) must not hide all
        // the others: it is left out, and stays in the file as it is.
        if (!catalogue.Holds(idItems)) {
            SayNotInCatalogue(platform, {idSaveItems, idItems});
            continue;
        }
        const ItemsParanetrs& item = catalogue.At(idItems);
        Object& button = platform.scene.Instantiate(templ, container);
        ComponentOn<Image>(button).sprite = item.items;
        if (Text* price = PriceLabel(button)) price->text = PriceText(item.itemsPricent);
        Drop& drop = ComponentOn<Drop>(button);
        drop.idItems = idItems;
        drop.idSaveItems = idSaveItems;
        // Only a locked button carries the padlock's object, so a large list costs none more.
        if (padlock && locks.IsLocked(idSaveItems)) ShowPadlock(platform, button, *padlock, true);
        if (GrowThreeColumnList(container, ++count) && grown) grown(count);
    }
}

void SayNotInCatalogue(Platform& platform, const LedgerItem& entry) {
    platform.log.Error("inventory entry with save id " + std::to_string(entry.idSaveItems) +
                       " holds item index " + std::to_string(entry.idItems) + ", which the catalogue of " +
                       std::to_string(FindCatalogue(platform).item.size()) + " items lacks; it is not shown");
}

void ShowPadlock(Platform& platform, Object& button, const Object& padlock, bool locked) {
    Object* shown = button.Find(padlock.name());
    if (locked && !shown) platform.scene.Instantiate(padlock, button);
    if (!locked && shown) platform.scene.Destroy(*shown);
}

bool GrowThreeColumnList(Object& container, std::int32_t count) {
    if (count % 3 != 0) return false;
    SetContentHeight(container, ContentHeight(container) + kInventoryRowHeight);
    return true;
}

void ClearInventoryList(Scene& scene, Object& container) {
    DestroyChildren(scene, container);
    SetContentHeight(container, kClearedListHeight);
}

}  // namespace lootline
