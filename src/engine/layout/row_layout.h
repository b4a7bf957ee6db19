#pragma once

#include <string_view>

#include "engine/node.h"
#include "platform/widgets.h"

namespace lootline::engine {

// Lays the object's active children out left to right, each at its own size, `spacing`
// apart. It leaves the object's own size alone.
class RowLayout : public Component {
public:
    static constexpr std::string_view kTypeName = "RowLayout";
    template <class D>
    static void Describe(D& d) {
        d.Field("spacing", &RowLayout::spacing)
            .Field("padding", &RowLayout::padding)
            .Field("childAlignment", &RowLayout::childAlignment);
    }

    float spacing = 0;
    Vec2 padding{};  // left and right, top and bottom
    TextAlign childAlignment = TextAlign::MiddleLeft;

    void Arrange();
};

}  // namespace lootline::engine
