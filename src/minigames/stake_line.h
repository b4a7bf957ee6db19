#pragma once

#include <string_view>

#include "platform/scene.h"
#include "platform/widgets.h"

namespace lootline {

// On the wheel page: what the bet put at stake, the item, its price and the colour, each time
// the page shows for a bet. The colour is named as its button on the bet page names it (the
// Language of its child "Name").
class StakeLine : public Component {
public:
    static constexpr std::string_view kTypeName = "StakeLine";
    template <class D>
    static void Describe(D& d) {
        d.Field("label", &StakeLine::label);
    }

    ComponentRef<Text> label;

    void OnEnable() override;
};

}  // namespace lootline
