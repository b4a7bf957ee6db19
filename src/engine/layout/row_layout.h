#pragma once

#include <cstdint>
#include <optional>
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

    // Places the children, unless nothing they depend on changed since the last time.
    void Arrange();

private:
    struct Placed {
        std::uint32_t childrenVersion;
        Rect area;
        float spacing;
        Vec2 padding;
        TextAlign childAlignment;

        friend bool operator==(const Placed&, const Placed&) = default;
    };
    std::optional<Placed> placed_;
};

}  // namespace lootline::engine
