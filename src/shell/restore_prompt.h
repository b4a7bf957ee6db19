#pragma once

#include <string_view>

#include "platform/scene.h"
#include "platform/widgets.h"
#include "player_data/restore_offer.h"

namespace lootline {

// The offer, on the well-known object "Canvas/RestorePrompt", to go on from the newest good
// version of an inventory file that cannot be read. Its controls are bound to Restore and to
// Close; closing changes nothing, and the offer comes again the next time the file is read.
class RestorePrompt : public Component, public RestoreOffer {
public:
    static constexpr std::string_view kTypeName = "RestorePrompt";
    template <class D>
    static void Describe(D& d) {
        d.Field("text", &RestorePrompt::text)
            .Operation("Restore", &RestorePrompt::Restore)
            .Operation("Close", &RestorePrompt::Close);
    }

    // The label that says what is wrong and what going on from the version means.
    ComponentRef<Text> text;

    // Keeps the unreadable file under a new name, puts the version in its place, finishes what
    // waited for the file, and says what was done on the notice.
    void Restore();
    void Close();

    void Show(const InventoryBackups::Version& version) override;
};

}  // namespace lootline
