/*
 * Writes the label that tells how much of the wheel a colour covers and what it pays. Each time
 * the label is enabled, SectorsOf measures the wheel's polygon colliders, ShareOf adds up the
 * degrees by name and Percent formats the share.
 */
#include "minigames/wheel_odds_text.h"

#include <cmath>
#include <string>

#include "game_common/language_rule.h"
#include "game_common/scene_lookup.h"
#include "platform/physics.h"
#include "platform/platform.h"
#include "platform/widgets.h"

namespace lootline {
namespace {

// A share with one decimal, "49.5%", with the decimal comma in Russian.
std::string Percent(double share, bool russian) {
    // Rounded once, in tenths of a per cent, so that a carry reaches the whole part: 0.4996 gives
    // 500 and prints as 50.0%.
    const long tenths = std::lround(share * 1000);
    return std::to_string(tenths / 10) + (russian ? "," : ".") + std::to_string(tenths % 10) + "%";
}

}  // namespace

void WheelOddsText::OnEnable() {
    const std::string& name = Required(color, "WheelOddsText.color").name();
    const double share = ShareOf(SectorsOf(Required(wheel, "WheelOddsText.wheel")), name);
    const bool russian = IsRussian(platform().prefs);
    ComponentOn<Text>(gameObject()).text =
        Percent(share, russian) + (russian ? " · выплата ×" : " · pays ×") + std::to_string(PayoutOf(name));
}

std::vector<WheelSector> SectorsOf(const Object& wheel) {
    std::vector<WheelSector> sectors;
    for (std::size_t i = 0; i < wheel.childCount(); ++i) {
        const Object& sector = wheel.child(i);
        const Collider2D* collider = sector.GetComponent<Collider2D>();
        if (!collider || collider->shape != ColliderShape::Polygon) continue;
        // Measured from the wheel's centre, where a sector at its default anchors sits.
        std::vector<Vec2> outline;
        // SpanAroundCentre takes the origin as the wheel's centre, so the collider's offset and
        // the sector's position are added to each point.
        for (Vec2 p : collider->points)
            outline.push_back(p + collider->offset + sector.rect().anchoredPosition);
        sectors.push_back({sector.name(), SpanAroundCentre(outline)});
    }
    return sectors;
}

}  // namespace lootline
