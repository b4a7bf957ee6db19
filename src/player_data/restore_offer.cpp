#include "player_data/restore_offer.h"

#include "game_common/well_known.h"
#include "platform/scene.h"

namespace lootline {

bool RestoreOffer::Make(Platform& platform, const std::optional<InventoryBackups::Version>& version) {
    Object* object = platform.scene.Find(well_known::kRestorePrompt);
    RestoreOffer* offer = object ? object->GetComponent<RestoreOffer>() : nullptr;
    if (!version || !offer) return false;
    offer->Show(*version);
    return true;
}

}  // namespace lootline
