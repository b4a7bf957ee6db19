/*
 * Keeps a container's item buttons in step with the inventory entries and the item locks, with as
 * little work as the changes allow. Follow compares the change counts with the stamp in `shown_`:
 * equal counts leave the list alone, known records are replayed by FollowRecords, and otherwise
 * Walk builds from the entries. Either way, a completed update ends in Shown, which takes the
 * stamp for the next call. `bySaveId_` leads from a save id to its button.
 */
#include "player_data/followed_list.h"

#include <exception>
#include <vector>

#include "player_data/inventory_list.h"
#include "player_data/inventory_store.h"
#include "player_data/item_locks.h"
#include "player_data/items.h"

namespace lootline {

void FollowedList::Follow(Platform& platform, const Object& templ, Object& container, const Object* padlock) {
    std::exception_ptr damaged;
    try {
        // A look at the file: an unchanged one is not read, and its count stays.
        InventoryStore::Of(platform).Load();
    } catch (const InventoryError&) {
        // Held back rather than thrown on at once: Walk first builds the list with no entries,
        // then rethrows it.
        damaged = std::current_exception();
    }
    // The buttons standing are those of the stamp, with or without the ones that were leaving
    // then: it may be the same frame still, in which they have not left yet.
    const std::size_t standing = container.childCount();
    if (!damaged && shown_ && (standing == shown_->buttons || standing == shown_->standing)) {
        if (shown_->file == InventoryStore::Of(platform).changes() &&
            shown_->locks == ItemLocks::Of(platform).changes())
            return;
        if (FollowRecords(platform, templ, container, padlock)) return;
    }
    Walk(platform, templ, container, padlock, damaged);
}

bool FollowedList::FollowRecords(Platform& platform, const Object& templ, Object& container,
                                 const Object* padlock) {
    const auto changes = InventoryStore::Of(platform).ChangesAfter(shown_->file);
    // With a save id held twice, `bySaveId_` knows only the first of its buttons, so removals
    // cannot be followed until a walk finds no repeats.
    if (twice_ || !changes) return false;
    const Items& catalogue = FindCatalogue(platform);
    const ItemLocks& locks = ItemLocks::Of(platform);
    std::size_t buttons = shown_->buttons;
    for (const EntryLog::Change& change : *changes) {
        const LedgerItem& entry = change.entry;
        if (change.added) {
            if (!catalogue.Holds(entry.idItems)) {
                SayNotInCatalogue(platform, entry);
                continue;
            }
            const Object* itsPadlock = padlock && locks.IsLocked(entry.idSaveItems) ? padlock : nullptr;
            Object& button =
                AddItemButton(platform, templ, container, catalogue.At(entry.idItems), entry, itsPadlock);
            twice_ |= !bySaveId_.emplace(entry.idSaveItems, button.ref()).second;
            ++buttons;
            continue;
        }
        // An entry with no button is one the list leaves out: its item is not in the catalogue.
        const auto shown = bySaveId_.find(entry.idSaveItems);
        if (shown == bySaveId_.end()) continue;
        Object* button = shown->second.get();
        // Earlier records may already be applied here; that does no harm, as false makes Follow
        // run Walk, which starts the map and the stamp afresh.
        if (!button) return false;  // gone by another hand: the list is no longer what it was
        platform.scene.Destroy(*button);
        bySaveId_.erase(shown);
        --buttons;
    }
    // Must come before Shown, which overwrites the lock count that FollowLocks compares.
    FollowLocks(platform, padlock);
    SetThreeColumnListHeight(container, buttons);
    Shown(platform, container, buttons);
    return true;
}

void FollowedList::FollowLocks(Platform& platform, const Object* padlock) {
    const ItemLocks& locks = ItemLocks::Of(platform);
    if (shown_->locks == locks.changes()) return;
    const auto show = [&](std::int32_t idSaveItems, bool locked) {
        const auto shown = bySaveId_.find(idSaveItems);
        if (shown == bySaveId_.end()) return;
        if (Object* button = shown->second.get()) ShowPadlock(platform, *button, *padlock, locked);
    };
    // Only the differences are touched: with 3 and 5 padlocked before and 5 and 8 locked now, 3
    // loses its padlock, 8 gains one and 5 is left alone.
    if (padlock) {
        for (const std::int32_t id : padlocked_) {
            if (!locks.IsLocked(id)) show(id, false);
        }
        for (const std::int32_t id : locks.locked()) {
            if (!padlocked_.contains(id)) show(id, true);
        }
    }
    padlocked_ = locks.locked();
}

void FollowedList::Walk(Platform& platform, const Object& templ, Object& container, const Object* padlock,
                        std::exception_ptr damaged) {
    const std::vector<LedgerItem> owned =
        damaged ? std::vector<LedgerItem>{} : OwnedEntries(platform, &damaged);
    // Dropped before building, so that if anything below throws, no stamp remains and the next
    // Follow walks again.
    shown_.reset();
    bySaveId_.clear();
    bySaveId_.reserve(owned.size());
    twice_ = false;
    const std::size_t buttons =
        BuildItemButtons(platform, templ, container, owned, {}, padlock, Leaving::KeptWhileTheyFollowTheFile,
                         [this](Object& button, const LedgerItem& entry) {
                             twice_ |= !bySaveId_.emplace(entry.idSaveItems, button.ref()).second;
                         });
    if (damaged) std::rethrow_exception(damaged);
    padlocked_ = ItemLocks::Of(platform).locked();
    Shown(platform, container, buttons);
}

void FollowedList::Shown(Platform& platform, const Object& container, std::size_t buttons) {
    // The two numbers can differ: if one of 10 buttons was just destroyed but still counts as a
    // child, `buttons` is 9 and the child count 10, and Follow accepts either.
    shown_ = Stamp{InventoryStore::Of(platform).changes(), ItemLocks::Of(platform).changes(), buttons,
                   container.childCount()};
}

}  // namespace lootline
