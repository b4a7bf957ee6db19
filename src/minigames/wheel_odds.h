#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace lootline {

// What the wheel pays and how often, from its sectors alone: the game shows it on the bet page
// and the designer tools check it. Standard library only, so that any tool can include it.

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

// The degrees an outline spans around the wheel's centre, the origin of `outline`: the angle
// that each edge subtends there, summed. A sector is a fan from the centre, so the edges that
// leave the centre add nothing.
inline double SpanAroundCentre(const std::vector<Vec2>& outline) {
    double radians = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        if (std::hypot(a.x, a.y) < 1e-6 || std::hypot(b.x, b.y) < 1e-6) continue;
        radians += std::atan2(double{a.x} * b.y - double{a.y} * b.x, double{a.x} * b.x + double{a.y} * b.y);
    }
    return std::abs(radians) * 180 / std::numbers::pi;
}

// The part of the circle, from 0 to 1, that the sectors named `colour` cover.
inline double ShareOf(const std::vector<WheelSector>& sectors, std::string_view colour) {
    double total = 0, own = 0;
    for (const WheelSector& s : sectors) {
        total += s.degrees;
        if (s.name == colour) own += s.degrees;
    }
    return total > 0 ? own / total : 0;
}

// What a stake on `colour` brings back on average, as a part of the stake: 0.99 is 99%.
inline double ReturnOf(const std::vector<WheelSector>& sectors, std::string_view colour) {
    return ShareOf(sectors, colour) * PayoutOf(colour);
}

}  // namespace lootline
