#include "engine/layout/design_height.h"

#include <algorithm>
#include <utility>

#include "engine/layout/canvas_geometry.h"
#include "engine/layout/scroll_rect.h"
#include "engine/world.h"

namespace lootline::engine {

void DesignHeight::Arrange() {
    Node& self = static_cast<Node&>(gameObject());
    if (!self.parent()) return;
    const Rect parent = CanvasRect(*self.parent());
    const float height = self.world().settings.referenceSize.y;
    auto* scroll = self.GetComponent<ScrollRect>();
    // Half a unit of slack: a window of the reference shape must not scroll by a rounding.
    if (parent.height >= height - 0.5f) {
        if (scroll && scroll->enabled()) scroll->SetEnabled(false);
        clip_.reset();
        if (designed_) self.rect() = *std::exchange(designed_, std::nullopt);
        return;
    }
    if (scroll && !scroll->enabled()) scroll->SetEnabled(true);
    clip_ = Rect{parent.x, parent.y + bottom, parent.width, std::max(0.0f, parent.height - top - bottom)};
    const RectTransform& now = std::as_const(self).rect();
    if (!designed_) designed_ = now;
    // Hung from the parent's top edge: the scroll view moves it down from there.
    const bool placed = now.anchorMin == Vec2{0, 1} && now.anchorMax == Vec2{1, 1} &&
                        now.pivot == Vec2{0.5f, 1} && now.sizeDelta == Vec2{0, height} &&
                        now.anchoredPosition.x == 0;
    const Object* page = nullptr;
    for (std::size_t i = 0; i < self.childCount() && !page; ++i)
        if (self.child(i).activeSelf()) page = &self.child(i);
    const bool turned = page != std::exchange(page_, page);
    if (!placed || turned) {
        RectTransform& r = self.rect();
        r.anchorMin = {0, 1};
        r.anchorMax = {1, 1};
        r.pivot = {0.5f, 1};
        r.sizeDelta = {0, height};
        r.anchoredPosition = {};
        // A fling on the page before does not carry on over this one.
        if (scroll) scroll->velocity = {};
    }
    if (scroll) Follow();
}

void DesignHeight::Follow() {
    wasActive_.resize(follow.size());
    for (std::size_t i = 0; i < follow.size(); ++i) {
        Object* when = follow[i].when.get();
        const bool active = when && when->activeInHierarchy();
        const bool came = active && !wasActive_[i];
        wasActive_[i] = active;
        if (!came) continue;
        Object* show = follow[i].show ? follow[i].show.get() : when;
        const Rect target = CanvasRect(static_cast<Node&>(*show));
        const Rect view = *clip_;
        const float above = target.y + target.height - (view.y + view.height);
        const float below = view.y - target.y;
        // Up to its top when it is too tall to show whole; else the least move that shows it.
        float delta = 0;
        if (above > 0 || target.height > view.height)
            delta = -above;
        else if (below > 0)
            delta = below;
        auto& scroll = *GetComponent<ScrollRect>();
        scroll.velocity = {};
        scroll.ScrollBy({0, delta});
    }
}

}  // namespace lootline::engine
