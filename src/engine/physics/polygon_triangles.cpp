/*
 * Cuts a polygon into triangles by clipping ears. The outline is first turned counter-clockwise,
 * then one vertex at a time leaves the ring, either because it lies on a straight line or because
 * it is the tip of an ear, whose triangle is kept. The orientation tests rest on one cross
 * product, so the winding must be settled before the cutting starts.
 */
#include "engine/physics/polygon_triangles.h"

#include <algorithm>
#include <cstddef>

namespace lootline::engine {
namespace {

// Positive for a counter-clockwise turn, negative for a clockwise one, 0 on one line: (0,0),
// (1,0), (0,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float DoubleArea(const std::vector<Vec2>& outline) {
    float sum = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

// Edges count as inside: a vertex touching a candidate ear would leave a sliver behind.
bool InTriangle(Vec2 p, const Triangle& t) {
    return Cross(t[0], t[1], p) >= 0 && Cross(t[1], t[2], p) >= 0 && Cross(t[2], t[0], p) >= 0;
}

bool IsEar(const std::vector<Vec2>& ring, std::size_t i) {
    const std::size_t n = ring.size();
    const Triangle t{ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]};
    if (Cross(t[0], t[1], t[2]) <= 0) return false;
    for (std::size_t j = 0; j < n; ++j) {
        if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
        // A repeated point lying on a corner would count as inside and block the ear.
        if (ring[j] == t[0] || ring[j] == t[1] || ring[j] == t[2]) continue;
        if (InTriangle(ring[j], t)) return false;
    }
    return true;
}

}  // namespace

std::vector<Triangle> Triangulate(std::vector<Vec2> ring) {
    if (DoubleArea(ring) < 0) std::reverse(ring.begin(), ring.end());
    std::vector<Triangle> triangles;
    while (ring.size() >= 3) {
        const std::size_t n = ring.size();
        std::size_t cut = n;
        for (std::size_t i = 0; i < n && cut == n; ++i) {
            if (Cross(ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]) == 0) cut = i;
        }
        if (cut == n) {
            for (std::size_t i = 0; i < n && cut == n; ++i) {
                if (IsEar(ring, i)) cut = i;
            }
            // Without a vertex to remove the ring would never shrink, so the loop must end here.
            if (cut == n) break;
            triangles.push_back({ring[(cut + n - 1) % n], ring[cut], ring[(cut + 1) % n]});
        }
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(cut));
    }
    return triangles;
}

}  // namespace lootline::engine
