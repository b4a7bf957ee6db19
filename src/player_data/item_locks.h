#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <unordered_set>

#include "platform/platform.h"

namespace lootline {

// An item the player locked was about to be spent.
struct LockedItemError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The items the player has locked against selling and spending, by save id. They are kept in
// the preference store, beside the player's coins, so the inventory file's entries keep their
// form, and a lock goes wherever the player's data goes (a restart, an export, an import). One
// set serves the whole game: `Of` the platform.
class ItemLocks {
public:
    static ItemLocks& Of(Platform& platform);

    explicit ItemLocks(Platform& platform);
    ItemLocks(const ItemLocks&) = delete;
    ItemLocks& operator=(const ItemLocks&) = delete;

    bool IsLocked(std::int32_t idSaveItems) const { return locked_.contains(idSaveItems); }
    const std::unordered_set<std::int32_t>& locked() const { return locked_; }
    // Locks or unlocks the item, durable before it returns.
    void SetLocked(std::int32_t idSaveItems, bool locked);
    // Moves on at every change of a lock: a list that showed the padlocks at one count still
    // shows them right while it stays.
    std::uint64_t changes() const { return changes_; }
    // The first of `ids` that is locked; none when all may be spent.
    std::optional<std::int32_t> FirstLocked(std::span<const std::int32_t> ids) const;

    // Tells the player that a locked item cannot be used, and how to free it.
    static void SayLocked(Platform& platform);

private:
    Platform& platform_;
    std::unordered_set<std::int32_t> locked_;
    std::uint64_t changes_ = 0;
};

}  // namespace lootline
