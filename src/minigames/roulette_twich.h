#pragma once

#include <string_view>
#include <vector>

#include "minigames/lang_text.h"
#include "minigames/roulette.h"
#include "minigames/twich.h"
#include "platform/scene.h"
#include "platform/widgets.h"

namespace lootline {

// The spin control of the wheel page: it stakes the bet item (a pending action that a stop
// before the wheel settles finishes by giving it back), counts the spin, awards experience and
// sets the wheel turning; its reset gives the page its controls back.
class RouletteTwich : public Component {
public:
    static constexpr std::string_view kTypeName = "RouletteTwich";
    template <class D>
    static void Describe(D& d) {
        d.Field("rouletteScript", &RouletteTwich::rouletteScript)
            .Field("objAvtive", &RouletteTwich::objAvtive)
            .Field("twich", &RouletteTwich::twich)
            .Field("leaveControls", &RouletteTwich::leaveControls)
            .Field("notOwned", &RouletteTwich::notOwned)
            .Operation("Twich", &RouletteTwich::Twich);
    }

    ComponentRef<Roulette> rouletteScript;
    // The page's controls and panels by role: 0 and 1 are locked from the spin to the reset,
    // 2 is the spin control, 3 shows at the stop, 3 to 5 hide at the reset.
    std::vector<ObjectRef> objAvtive;
    ComponentRef<lootline::Twich> twich;
    // The controls that would leave the page (the navigation bar's): locked while the wheel
    // turns, so that a spin is always watched to its end.
    std::vector<ComponentRef<Button>> leaveControls;
    // The error panel's message for a bet item that is no longer owned.
    LangText notOwned;

    // The spin. A bet item that is no longer in the inventory file is refused with nothing
    // spent, and so is a spin while the wheel still turns.
    void Twich();
    // Called by the wheel once it has settled a spin.
    void Stopped();

    void OnDisable() override;

private:
    Object& Entry(std::size_t index);
    void SetInteractable(std::size_t index, bool interactable);
    void SetLeaveControls(bool interactable);
};

}  // namespace lootline
