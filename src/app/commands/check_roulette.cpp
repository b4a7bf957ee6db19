// The roulette wheel: it has a green sector, its sectors cover the pointer's whole path, every
// colour of the bet page has sectors, and every colour returns 90% to 100% of the stake on average.

#include <cstdio>
#include <string>

#include "app/commands/scene_checks.h"
#include "game_common/well_known.h"
#include "minigames/choice_color.h"
#include "minigames/roulette.h"
#include "minigames/twich.h"
#include "minigames/wheel_odds.h"
#include "minigames/wheel_odds_text.h"

namespace lootline {
namespace {

// Both bounds are allowed values: the test below reports only what is under 0.90 or over 1.00.
// Above 1.00 the wheel would pay out more than it takes in on average.
constexpr double kLeastReturn = 0.90;
constexpr double kMostReturn = 1.00;

// Three decimals keep a small gap visible: a sum of 359.985 is reported as such, where one decimal
// would print 360.0.
std::string Degrees(double degrees) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", degrees);
    return text;
}

// Takes a fraction, not a percentage: 0.875 becomes "87.5%".
std::string Percent(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", share * 100);
    return text;
}

}  // namespace

void CheckRoulette(SceneChecks& checks) {
    const Object* page = checks.scene().world().Find(well_known::kRoulettePage);
    if (!page) return;  // a scene without the mini-game
    const Object* wheelPage = checks.Child(*page, "Roulette", "");
    if (!wheelPage) return;
    const std::vector<Twich*> wheels = checks.scene().All<Twich>();
    // The return matters as much as the report, since front() on an empty vector is undefined.
    if (wheels.empty())
        return checks.Report(*wheelPage, "", "holds no Twich", "the wheel, a Twich with its sectors");
    const Object& wheel = wheels.front()->gameObject();
    const std::vector<WheelSector> sectors = SectorsOf(wheel);
    // A share of exactly 0 is how this check and the colour loop below recognise a name that no
    // sector has.
    if (ShareOf(sectors, kGreenSector) == 0)
        checks.Report(wheel, "", "has no \"" + std::string(kGreenSector) + "\" sector",
                      "a green sector, the one that pays a hundred times the stake");
    double circle = 0;
    for (const WheelSector& s : sectors) circle += s.degrees;
    // The tolerance absorbs rounding in the summed angles: 359.995 passes, 359.98 is reported. Too
    // large a sum is caught as well as too small a one.
    if (std::abs(circle - 360) > 0.01)
        checks.Report(wheel, "", "its sectors span " + Degrees(circle) + " degrees",
                      "sectors that cover the pointer's whole path, 360 degrees");

    for (const ChoiceColor* choices : checks.scene().All<ChoiceColor>()) {
        const Object& colors = choices->gameObject();
        // The object names of the children are the keys looked up among the sectors, so renaming a
        // child changes which sectors it is judged by.
        for (std::size_t i = 0; i < colors.childCount(); ++i) {
            const Object& color = colors.child(i);
            const double share = ShareOf(sectors, color.name());
            if (share == 0) {
                checks.Report(color, "", "names a colour that no sector of the wheel has",
                              "the name of the sectors of its colour");
                // Without this, a colour that is not on the wheel would go on to be judged by its
                // return as well.
                continue;
            }
            const double back = ReturnOf(sectors, color.name());
            if (back < kLeastReturn || back > kMostReturn)
                checks.Report(color, "", "returns " + Percent(back) + " of the stake on average",
                              "a share of the wheel that returns 90% to 100% at a payout of " +
                                  std::to_string(PayoutOf(color.name())));
        }
    }
}

}  // namespace lootline
