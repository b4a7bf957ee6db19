#pragma once

#include <string_view>

#include "platform/scene.h"
#include "platform/widgets.h"
#include "player_data/restore_offer.h"

namespace lootline {

// The offer, on the well-known object "Canvas/RestorePrompt", to go on from the newest good
// version of an inventory file that cannot be read, or from the newest good copy of a damaged
// store. Its controls are bound to Restore, to Close and to Quit; closing changes nothing, and
// the offer comes again the next time the file is read. The store's offer cannot be closed:
// the game plays on the copy held apart until the player goes on from it, so anything played
// meanwhile would be lost; it can only be taken or left by quitting, which changes nothing.
class RestorePrompt : public Component, public RestoreOffer {
public:
    static constexpr std::string_view kTypeName = "RestorePrompt";
    template <class D>
    static void Describe(D& d) {
        d.Field("text", &RestorePrompt::text)
            .Field("close", &RestorePrompt::close)
            .Field("quit", &RestorePrompt::quit)
            .Operation("Restore", &RestorePrompt::Restore)
            .Operation("Close", &RestorePrompt::Close)
            .Operation("Quit", &RestorePrompt::Quit);
    }

    // The label that says what is wrong and what going on from the version means.
    ComponentRef<Text> text;
    // The button that closes the inventory's offer, and the one that quits instead, in the
    // store's.
    ObjectRef close;
    ObjectRef quit;

    // Keeps the unreadable file under a new name, puts the version in its place, finishes what
    // waited for the file, and says what was done on the notice.
    void Restore();
    void Close();
    void Quit();

    void Show(const InventoryBackups::Version& version) override;
    void ShowStoreCopy(const StoreCopy& copy) override;

private:
    void ShowOffer(std::string russian, std::string english, bool storeCopy);
    void AdoptStoreCopy();

    bool storeCopy_ = false;
};

}  // namespace lootline
