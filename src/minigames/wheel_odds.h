#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace lootline {

// What the wheel pays and how often, from its sectors alone: the game shows it on the bet page
// and the designer tools check it. Plain values only (the standard library and the platform's
// Vec2), so that any tool can include it.

// The green sectors pay a hundred times the stake; every other colour pays twice.
inline constexpr std::string_view kGreenSector = "ColorGreen";

constexpr std::int32_t PayoutOf(std::string_view sector) { return sector == kGreenSector ? 100 : 2; }

// A win in 64 bits: a dear item times a hundred passes what 32 bits hold.
constexpr std::int64_t WinAmount(std::int32_t price, std::string_view sector) {
    return std::int64_t{price} * PayoutOf(sector);
}

// One sector as the pointer sees it: its colour's name and the degrees of the circle it spans.
struct WheelSector {
    std::string name;
    double degrees = 0;
};

// The degrees an outline spans as seen from the wheel's centre, the origin of `outline`:
// followed from point to point, the widest turn between two of its points. A point at the
// centre itself (the tip of a fan) sees nothing and is passed over.
inline double SpanAroundCentre(const std::vector<Vec2>& outline) {
    double turned = 0, least = 0, most = 0;
    const Vec2* last = nullptr;
    for (const Vec2& p : outline) {
        if (std::hypot(p.x, p.y) < 1e-6) continue;
        if (last) {
            turned += std::atan2(double{last->x} * p.y - double{last->y} * p.x,
                                 double{last->x} * p.x + double{last->y} * p.y);
            least = std::min(least, turned);
            most = std::max(most, turned);
        }
        last = &p;
    }
    return (most - least) * 180 / std::numbers::pi;
}

// The part of the circle, from 0 to 1, that the sectors named `color` cover.
inline double ShareOf(const std::vector<WheelSector>& sectors, std::string_view color) {
    double total = 0, own = 0;
    for (const WheelSector& s : sectors) {
        total += s.degrees;
        if (s.name == color) own += s.degrees;
    }
    return total > 0 ? own / total : 0;
}

// What a stake on `color` brings back on average, as a part of the stake: 0.99 is 99%.
inline double ReturnOf(const std::vector<WheelSector>& sectors, std::string_view color) {
    return ShareOf(sectors, color) * PayoutOf(color);
}

}  // namespace lootline
