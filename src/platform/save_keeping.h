#pragma once

namespace lootline {

// The player's own copies of the save, where the game keeps it in a browser: whether the
// browser promised to keep its storage, a downloaded copy, and a copy loaded back. A desktop
// player has `lootline export` and `lootline import` instead, and is offered none of it here.
class SaveKeeping {
public:
    virtual ~SaveKeeping() = default;

    virtual bool Offered() const = 0;
    // True once the browser has promised not to clear the save when its disk runs low; it is
    // asked after the first kept item.
    virtual bool KeptForGood() const = 0;
    // Downloads the whole progress, as `lootline export` writes it.
    virtual void Download() = 0;
    // Asks the player for a copy; once chosen, the game restarts and puts it in place as
    // `lootline import` does: all of it, or, for a copy that is not whole, nothing.
    virtual void Load() = 0;
};

}  // namespace lootline
