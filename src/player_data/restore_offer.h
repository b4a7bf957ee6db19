#pragma once

#include <optional>
#include <string_view>

#include "platform/platform.h"
#include "player_data/inventory_backups.h"

namespace lootline {

// The offer to go on from the newest good version of an inventory file that cannot be read,
// on the well-known object "Canvas/RestorePrompt". The store makes the offer when it reads the
// file; the page that shows it and goes back to the version lies above.
class RestoreOffer {
public:
    virtual ~RestoreOffer() = default;

    // Shows the offer of `version` in the player's language.
    virtual void Show(const InventoryBackups::Version& version) = 0;

    // Shows the offer of `version` on the well-known prompt; false, showing nothing, when there
    // is no version or the scene has no prompt.
    static bool Make(Platform& platform, const std::optional<InventoryBackups::Version>& version);
};

}  // namespace lootline
