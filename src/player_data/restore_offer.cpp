/*
 * Looks up the well-known prompt object in the scene and hands the offer to the RestoreOffer
 * component on it, telling the caller whether it was shown.
 */
#include "player_data/restore_offer.h"

#include "game_common/well_known.h"
#include "platform/scene.h"

namespace lootline {

namespace {

RestoreOffer* PromptOf(Platform& platform) {
    Object* object = platform.scene.Find(well_known::kRestorePrompt);
    // Null for a missing object and for one without the component alike, so callers need one test.
    return object ? object->GetComponent<RestoreOffer>() : nullptr;
}

}  // namespace

bool RestoreOffer::Make(Platform& platform, const std::optional<InventoryBackups::Version>& version) {
    RestoreOffer* offer = PromptOf(platform);
    if (!version || !offer) return false;
    offer->Show(*version);
    return true;
}

bool RestoreOffer::MakeForStoreCopy(Platform& platform, const StoreCopy& copy) {
    RestoreOffer* offer = PromptOf(platform);
    if (!offer) return false;
    offer->ShowStoreCopy(copy);
    return true;
}

}  // namespace lootline
