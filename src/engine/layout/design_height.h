#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene.h"

namespace lootline::engine {

// While the body scrolls: when `when` comes into view (turns active), the body scrolls so
// that `show` (or `when` itself, when not set) shows, its top first if it is taller than the
// view: the strip as it starts turning, the win as it comes.
struct BodyFocus {
    static constexpr std::string_view kTypeName = "BodyFocus";
    template <class D>
    static void Describe(D& d) {
        d.Field("when", &BodyFocus::when).Field("show", &BodyFocus::show);
    }

    ObjectRef when;
    ObjectRef show;
};

// Keeps a body laid out for the reference canvas's height at that height when its parent is
// shorter (the column of a landscape phone at a legible scale), so that no page is squeezed
// or laid over the bars, and lets it scroll: the ScrollRect on the same object, with the
// parent for its viewport, moves it under the player's finger and the wheel. Its descendants
// are drawn and tapped only clear of the `top` and `bottom` canvas units of the parent, where
// the bars lie. Another page (another first active child) starts at the top. In a parent as tall as the
// reference canvas or taller, the object keeps its rectangle as designed and does not scroll. The parent must
// not be scaled or turned.
class DesignHeight : public Component {
public:
    static constexpr std::string_view kTypeName = "DesignHeight";
    template <class D>
    static void Describe(D& d) {
        d.Field("top", &DesignHeight::top)
            .Field("bottom", &DesignHeight::bottom)
            .Field("follow", &DesignHeight::follow);
    }

    float top = 0;
    float bottom = 0;
    std::vector<BodyFocus> follow;

    void Arrange();
    // Where the descendants show while the body scrolls, in canvas units; none otherwise.
    const std::optional<Rect>& clip() const { return clip_; }

private:
    void Follow();

    std::optional<RectTransform> designed_;
    std::vector<bool> wasActive_;
    const Object* page_ = nullptr;  // the first active child, the page shown
    std::optional<Rect> clip_;
};

}  // namespace lootline::engine
