/*
 * Turns a part of the window into anchors on the object's parent. Arrange picks the area, grows it
 * to the wanted aspect and expresses its edges as fractions of the parent's canvas rectangle. Size
 * delta and position are zeroed, so the anchors alone decide the rectangle.
 */
#include "engine/layout/screen_fit.h"

#include <algorithm>

#include "engine/layout/canvas_geometry.h"
#include "engine/world.h"

namespace lootline::engine {
namespace {

Rect PartOf(const ScreenAreas& areas, ScreenPart part) {
    switch (part) {
        case ScreenPart::Screen: return areas.screen;
        case ScreenPart::SafeArea: return areas.safe;
        case ScreenPart::Column: break;
    }
    return areas.column;
}

}  // namespace

void ScreenFit::Arrange() {
    Node& self = static_cast<Node&>(gameObject());
    const ScreenAreas areas = self.world().screen();
    Rect target = PartOf(areas, area);
    if (keepAspect > 0 && target.height > 0) {
        // Taking the larger width covers the area: 100 by 200 at aspect 1 becomes 200 by 200,
        // starting 50 further left.
        const float width = std::max(target.width, target.height * keepAspect);
        const float height = width / keepAspect;
        target = {target.x + (target.width - width) / 2, target.y + (target.height - height) / 2, width,
                  height};
    }
    const Rect parent = self.parent() ? CanvasRect(*self.parent()) : areas.screen;
    // An empty parent would divide by zero, so the earlier anchors stay.
    if (parent.width <= 0 || parent.height <= 0) return;
    // Anchors are fractions of the parent's rectangle, whatever its scale.
    const Vec2 anchorMin{(target.x - parent.x) / parent.width, (target.y - parent.y) / parent.height};
    // Fractions may leave 0 to 1: a target from 0 to 400 over a parent from 100 to 300 gives -0.5
    // and 1.5.
    const Vec2 anchorMax{(target.x + target.width - parent.x) / parent.width,
                         (target.y + target.height - parent.y) / parent.height};
    const RectTransform& now = std::as_const(self).rect();
    if (now.anchorMin == anchorMin && now.anchorMax == anchorMax && now.sizeDelta == Vec2{} &&
        now.anchoredPosition == Vec2{})
        return;
    RectTransform& r = self.rect();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.sizeDelta = {};
    r.anchoredPosition = {};
}

}  // namespace lootline::engine
