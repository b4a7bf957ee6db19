#pragma once

#include <optional>
#include <string_view>

#include "platform/platform.h"
#include "platform/store_recovery.h"
#include "player_data/inventory_backups.h"

namespace lootline {

// The offer to go on from the newest good version of an inventory file that cannot be read, or
// from the newest good copy of a damaged preference store, on the well-known object
// "Canvas/RestorePrompt". The inventory makes the offer when it reads the file or starts on the
// copy; the page that shows it and goes back lies above.
class RestoreOffer {
public:
    virtual ~RestoreOffer() = default;

    // Shows the offer of `version` in the player's language.
    virtual void Show(const InventoryBackups::Version& version) = 0;

    // Shows the offer to go on from the kept copy of the store that the game started on.
    virtual void ShowStoreCopy(const StoreCopy& copy) = 0;

    // Shows the offer of `version` on the well-known prompt; false, showing nothing, when there
    // is no version or the scene has no prompt.
    static bool Make(Platform& platform, const std::optional<InventoryBackups::Version>& version);
    // Shows the offer of the store's copy on the well-known prompt; false when the scene has none.
    static bool MakeForStoreCopy(Platform& platform, const StoreCopy& copy);
};

}  // namespace lootline
