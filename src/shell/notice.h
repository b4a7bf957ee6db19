#pragma once

#include <string_view>

#include "platform/platform.h"
#include "platform/scene.h"
#include "platform/widgets.h"

namespace lootline {

// A message to the player over every page, on the well-known object "Canvas/Notice", with a
// close control bound to Close. What the game tells the player about their data (an action
// finished after a stop, a file it cannot read) goes here, in the player's language.
class Notice : public Component {
public:
    static constexpr std::string_view kTypeName = "Notice";
    template <class D>
    static void Describe(D& d) {
        d.Field("text", &Notice::text).Operation("Close", &Notice::Close);
    }

    // The label that shows the messages.
    ComponentRef<Text> text;

    // Hides the notice and forgets its messages.
    void Close();
    // Adds a message, as its own paragraph, unless it shows already, and shows the notice.
    void Show(std::string_view message);

    // Shows the message in the player's language on the well-known notice; a scene without
    // one gets it in the log only.
    static void Post(Platform& platform, std::string_view russian, std::string_view english);
};

}  // namespace lootline
