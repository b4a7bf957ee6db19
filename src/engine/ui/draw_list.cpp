/*
 * Searches a frame's hit targets by point or by object; the point search runs backwards because
 * later targets lie on top.
 */
#include "engine/ui/draw_list.h"

namespace lootline::engine {

Node* DrawList::TopAt(Vec2 point) const {
    for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
        if (it->clip.Contains(point) && it->quad.Contains(point)) return it->node;
    }
    return nullptr;
}

const HitTarget* DrawList::TargetOf(const Node& node) const {
    for (const HitTarget& hit : hits) {
        if (hit.node == &node) return &hit;
    }
    return nullptr;
}

}  // namespace lootline::engine
