#pragma once

#include <string_view>

#include "platform/platform.h"

namespace lootline {

// Where the game tells the player about their data (an action finished after a stop, a file it
// cannot read): a message over every page, on the well-known object "Canvas/Notice". The game
// posts here and never needs to know the page that shows it.
class NoticeBoard {
public:
    virtual ~NoticeBoard() = default;

    // Adds a message, as its own paragraph, unless it shows already, and shows the board.
    virtual void Show(std::string_view message) = 0;

    // Shows the message in the player's language on the well-known board; a scene without one
    // gets it in the log only.
    static void Post(Platform& platform, std::string_view russian, std::string_view english);
    // Tells the player that what they just did could not be kept, as the engine does after a
    // game call that ends with a failed write: for a failure the game catches itself.
    static void PostWriteFailure(Platform& platform);
};

}  // namespace lootline
