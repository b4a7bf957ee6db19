#pragma once

#include <string_view>

#include "platform/scene.h"

namespace lootline {

// On the case list: each time it shows, a case button whose every item the player has ever
// won shows its child "Complete".
class CompletedCases : public Component {
public:
    static constexpr std::string_view kTypeName = "CompletedCases";
    template <class D>
    static void Describe(D& d) {
        d.Field("list", &CompletedCases::list);
    }

    // The case buttons' parent.
    ObjectRef list;

    void OnEnable() override;
};

}  // namespace lootline
