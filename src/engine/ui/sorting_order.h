#pragma once

#include <string_view>

#include "platform/scene.h"

namespace lootline::engine {

// On a root object: where it is drawn among the roots, lowest first; roots without one are at
// 0, and roots of one order keep their order in the tree. Taps follow the drawing, so a root
// drawn over the others also takes the taps. It lets an object come first in the tree, to wake
// first, and still be drawn over everything (the loading screen).
class SortingOrder : public Component {
public:
    static constexpr std::string_view kTypeName = "SortingOrder";
    template <class D>
    static void Describe(D& d) {
        d.Field("order", &SortingOrder::order);
    }

    int order = 0;
};

}  // namespace lootline::engine
