#pragma once

#include <string_view>

#include "engine/node.h"

namespace lootline::engine {

// A scroll view: moves `content` inside `viewport` (the object itself when not set) by drag,
// wheel and touch. Content no larger than the viewport rests at its top-left; larger content
// cannot be pulled past its edges. Put a RectMask on the viewport to clip what lies outside.
class ScrollRect : public Component {
public:
    static constexpr std::string_view kTypeName = "ScrollRect";
    template <class D>
    static void Describe(D& d) {
        d.Field("content", &ScrollRect::content)
            .Field("viewport", &ScrollRect::viewport)
            .Field("horizontal", &ScrollRect::horizontal)
            .Field("vertical", &ScrollRect::vertical)
            .Field("wheelStep", &ScrollRect::wheelStep)
            .Field("inertia", &ScrollRect::inertia)
            .Field("decelerationRate", &ScrollRect::decelerationRate);
    }

    ObjectRef content;
    ObjectRef viewport;
    bool horizontal = false;
    bool vertical = true;
    float wheelStep = 120;  // canvas units per wheel notch
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of the speed left after one second

    // Run-time: the fling speed in canvas units per second, and whether a finger holds it.
    Vec2 velocity{};
    bool dragging = false;

    // Moves the content by `delta` canvas units along the axes it scrolls on, within its range;
    // false when it could not move at all (at an edge), so that a drag can go to an outer view.
    bool ScrollBy(Vec2 delta);
    // Once a frame: carries on a fling and keeps the content within range after its size changed.
    void Settle(float dt);

    Node& viewportNode() const;

private:
    void Clamp();
};

}  // namespace lootline::engine
