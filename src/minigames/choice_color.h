#pragma once

#include <string_view>

#include "minigames/roulette.h"
#include "platform/scene.h"

namespace lootline {

// The colour buttons of the bet page: the tapped colour becomes the bet's, marked alone.
class ChoiceColor : public Component {
public:
    static constexpr std::string_view kTypeName = "ChoiceColor";
    template <class D>
    static void Describe(D& d) {
        d.Operation("Color", &ChoiceColor::Color);
    }

    // Run-time: the roulette page's bet, found on creation.
    ComponentRef<Roulette> rouletteScript;

    void Awake() override;

    // Each colour button passes its own colour object.
    void Color(Object* color);
};

}  // namespace lootline
