#include "player_data/item_locks.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "game_common/notice_board.h"
#include "platform/preferences.h"
#include "platform/stores.h"

namespace lootline {

ItemLocks& ItemLocks::Of(Platform& platform) { return platform.stores.Get<ItemLocks>(platform); }

// The stored form is the save ids in rising order, a space between: "3 17 42". Anything in it
// that is not a number is passed over, so a damaged key unlocks rather than blocks.
ItemLocks::ItemLocks(Platform& platform) : platform_(platform) {
    std::istringstream stored(platform.prefs.GetString("LockedItems"));
    std::string word;
    while (stored >> word) {
        try {
            locked_.insert(std::stoi(word));
        } catch (const std::exception&) {}
    }
}

void ItemLocks::SetLocked(std::int32_t idSaveItems, bool locked) {
    if (locked == IsLocked(idSaveItems)) return;
    std::unordered_set<std::int32_t> next = locked_;
    if (locked) {
        next.insert(idSaveItems);
    } else {
        next.erase(idSaveItems);
    }
    std::vector<std::int32_t> ordered(next.begin(), next.end());
    std::sort(ordered.begin(), ordered.end());
    std::string text;
    for (const std::int32_t id : ordered) text += (text.empty() ? "" : " ") + std::to_string(id);
    // Stored first: a lock the player sees is one that is kept.
    platform_.prefs.SetString("LockedItems", text);
    locked_ = std::move(next);
    ++changes_;
}

std::optional<std::int32_t> ItemLocks::FirstLocked(std::span<const std::int32_t> ids) const {
    const auto found = std::find_if(ids.begin(), ids.end(), [&](std::int32_t id) { return IsLocked(id); });
    return found != ids.end() ? std::optional(*found) : std::nullopt;
}

void ItemLocks::SayLocked(Platform& platform) {
    NoticeBoard::Post(platform,
                      "Этот предмет закреплён. Открепите его в инвентаре, чтобы продать или поставить.",
                      "This item is locked. Unlock it in your inventory to sell or stake it.");
}

}  // namespace lootline
