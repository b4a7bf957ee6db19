#pragma once

#include <string_view>

#include "minigames/roulette.h"
#include "platform/scene.h"

namespace lootline {

// The item list of the bet page: built from the inventory each time it shows, emptied each
// time it hides; the tapped item becomes the bet's, marked alone.
class ChoiceDrop : public Component {
public:
    static constexpr std::string_view kTypeName = "ChoiceDrop";
    template <class D>
    static void Describe(D& d) {
        d.Operation("Drop", &ChoiceDrop::Drop);
    }

    // Run-time: the roulette page's bet, found on creation.
    ComponentRef<Roulette> rouletteScript;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Called by the item buttons, through Rate of their Drop, with the tapped button.
    void Drop(Object* drop);
};

}  // namespace lootline
