#pragma once

#include <cstdint>
#include <string_view>

#include "platform/platform.h"

namespace lootline {

// Where the short confirmations of the game's actions show: a line that fades by itself over
// every page, in the player's language ("Kept", "+12000 p"), on the well-known object
// "Canvas/Toast". The game posts here and never needs to know the page that shows it.
class ToastBoard {
public:
    virtual ~ToastBoard() = default;

    // Shows the text of the player's language now, and the other one should the player
    // switch while it shows.
    virtual void Show(std::string_view russian, std::string_view english) = 0;

    // Shows the line on the well-known toast; a scene without one writes it to the log.
    static void Post(Platform& platform, std::string_view russian, std::string_view english);
    // "+12000 p": coins the player was just paid.
    static void PostPaid(Platform& platform, std::int64_t coins);
};

}  // namespace lootline
