#pragma once

#include <string_view>

#include "platform/platform.h"

namespace lootline {

// Where the short confirmations of the game's actions show: a line that fades by itself over
// every page, in the player's language ("Kept", "+12000 p"). The well-known object
// "Canvas/Toast" carries one.
class ToastBoard {
public:
    static constexpr std::string_view kPath = "Canvas/Toast";

    // Shows the text of the player's language now, and the other one should the player
    // switch while it shows.
    virtual void Show(std::string_view russian, std::string_view english) = 0;

protected:
    ~ToastBoard() = default;
};

// Tells the player on the well-known toast; a scene without one writes it to the log.
void PostToast(Platform& platform, std::string_view russian, std::string_view english);

}  // namespace lootline
