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

std::size_t BuildItemButtons(Platform& platform, const Object& templ, Object& container,
                             std::span<const LedgerItem> shown,
                             const std::function<void(std::int32_t count)>& grown, const Object* padlock,
                             Leaving leaving, const ShownButton& shows) {
    std::int32_t count = 0;
    const Items& catalogue = FindCatalogue(platform);
    const ItemLocks& locks = ItemLocks::Of(platform);
    Scene& scene = platform.scene;
    // The buttons standing in the list (kept while it was hidden, or about to be destroyed by a
    // closing in this same frame) stand for the entries they were built for, in order. The game
    // takes entries out anywhere and adds them at the end only, so a button that does not stand
    // for the next entry is taken for one whose entry left, and goes: the others stay, and only
    // what changed is built. An entry that came in among the others (an edit behind the game's
    // back) takes the buttons after it away, and they are built anew.
    const std::size_t standing = container.childCount();
    std::size_t next = leaving == Leaving::KeptWhileTheyFollowTheFile ? 0 : standing;
    if (next < standing) SetContentHeight(container, kClearedListHeight);
    for (const LedgerItem& entry : shown) {
        const auto& [idSaveItems, idItems] = entry;
        // One item the catalogue no longer has (an older or a damaged save) must not hide all
        // the others: it is left out, and stays in the file as it is.
        if (!catalogue.Holds(idItems)) {
            SayNotInCatalogue(platform, entry);
            continue;
        }
        for (; next < standing; ++next) {
            Object& built = container.child(next);
            const Drop* drop = built.GetComponent<Drop>();
            if (drop && drop->idSaveItems == idSaveItems && drop->idItems == idItems) break;
            scene.Destroy(built);
        }
        Object* button = nullptr;
        if (next < standing) {
            button = &container.child(next++);
            scene.KeepAfterAll(*button);
            // A lock may have changed while the page was away: the sale window sets it.
            if (padlock) ShowPadlock(platform, *button, *padlock, locks.IsLocked(idSaveItems));
        } else {
            // Only a locked button carries the padlock's object, so a large list costs none more.
            const Object* itsPadlock = padlock && locks.IsLocked(idSaveItems) ? padlock : nullptr;
            button = &AddItemButton(platform, templ, container, catalogue.At(idItems), entry, itsPadlock);
        }
        if (shows) shows(*button, entry);
        if (GrowThreeColumnList(container, ++count) && grown) grown(count);
    }
    for (; next < standing; ++next) scene.Destroy(container.child(next));
    return static_cast<std::size_t>(count);
}

Object& AddItemButton(Platform& platform, const Object& templ, Object& container, const ItemsParanetrs& item,
                      const LedgerItem& entry, const Object* padlock) {
    Object& button = platform.scene.Instantiate(templ, container);
    ComponentOn<Image>(button).sprite = item.items;
    if (Text* price = PriceLabel(button)) price->text = PriceText(item.itemsPricent);
    Drop& drop = ComponentOn<Drop>(button);
    drop.idItems = entry.idItems;
    drop.idSaveItems = entry.idSaveItems;
    if (padlock) ShowPadlock(platform, button, *padlock, true);
    return button;
}

bool StillShown(Platform& platform, const Object& container, const std::optional<ListStamp>& shown) {
    // A look at the file: an unchanged one is not read, and its count stays.
    InventoryStore::Of(platform).Load();
    return shown == StampNow(platform, container.childCount());
}

ListStamp StampNow(Platform& platform, std::size_t buttons) {
    return {InventoryStore::Of(platform).changes(), ItemLocks::Of(platform).changes(), buttons};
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

void SetThreeColumnListHeight(Object& container, std::size_t buttons) {
    SetContentHeight(container, kClearedListHeight + static_cast<float>(buttons / 3) * kInventoryRowHeight);
}

void KeepClearedList(Scene& scene, Object& container) {
    const std::size_t buttons = container.childCount();
    for (std::size_t i = 0; i < buttons; ++i) scene.KeepAfterAll(container.child(i));
    SetThreeColumnListHeight(container, buttons);
}

}  // namespace lootline
