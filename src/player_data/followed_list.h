#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "platform/platform.h"
#include "platform/scene.h"

namespace lootline {

// An item list that keeps its buttons while it is hidden, brought in line with the inventory
// file at each showing as BuildInventoryList would build it: at the cost of a look at the file
// when nothing changed; of what changed when the game's own writes changed it (the store
// records them, and the buttons are found by save id); else of a walk over every button.
class FollowedList {
public:
    // `templ` is the button, `padlock` the mark of a locked item when the list shows one.
    // Throws InventoryError when the file cannot be read, the list emptied.
    void Follow(Platform& platform, const Object& templ, Object& container, const Object* padlock);

private:
    // What the list was last brought in line with: the inventory's and the locks' change
    // counts, and how many buttons it held then, and with those that were leaving in the frame.
    struct Stamp {
        std::uint64_t file = 0;
        std::uint64_t locks = 0;
        std::size_t buttons = 0;
        std::size_t standing = 0;
    };

    // Brings the list in line by the store's records since the stamp; false when they cannot
    // tell (the list then walks, whatever of them was done).
    bool FollowRecords(Platform& platform, const Object& templ, Object& container, const Object* padlock);
    // Every button against every entry; with `damaged` (the file cannot be read), none is left.
    void Walk(Platform& platform, const Object& templ, Object& container, const Object* padlock,
              std::exception_ptr damaged);
    // The padlocks of the buttons whose lock changed since the stamp.
    void FollowLocks(Platform& platform, const Object* padlock);
    void Shown(Platform& platform, const Object& container, std::size_t buttons);

    std::optional<Stamp> shown_;
    // The button of each save id shown; a save id shown twice leaves the records unfollowed.
    std::unordered_map<std::int32_t, ObjectRef> bySaveId_;
    bool twice_ = false;
    // The locked save ids when the list last showed the padlocks.
    std::unordered_set<std::int32_t> padlocked_;
};

}  // namespace lootline
