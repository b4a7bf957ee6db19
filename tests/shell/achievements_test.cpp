/*
 * Checks that an achievement row compares a stored counter with its goal and writes the outcome
 * and its colour into the progress label. Each test stores the counter, launches the panels and
 * then activates the row. The goal and the counter must be set before that activation, because the
 * label is worked out at that moment and not on later frames.
 */
#include "shell/achievements.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "engine/services/log_level.h"
#include "shell_panels.h"

namespace lootline::testing {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
// Differs from both result colours, so it shows that a label was left untouched.
constexpr Color kSceneColor{0, 0, 1, 1};

TEST(Achievements, ARowShowsWhetherItsCounterHasReachedTheGoal) {
    const struct {
        std::int32_t goal;
        std::optional<std::int32_t> counter;
        const char* language;
        const char* text;
        Color color;
    } cases[] = {
        {10, 10, "RU", "Получено!", kGreen},
        {10, 11, "EN", "Получено!", kGreen},
        {10, 9, "RU", "не полученно!", kRed},
        {10, 0, "EN", "не полученно!", kRed},
        {10, -5, "EN", "не полученно!", kRed},
        {0, 0, "EN", "Получено!", kGreen},
        {-3, -3, "RU", "Получено!", kGreen},
        {10, std::nullopt, "RU", "scene text", kSceneColor},
        {0, std::nullopt, "EN", "scene text", kSceneColor},
        {-1, std::nullopt, "EN", "scene text", kSceneColor},
    };
    // The goal counts as reached from equality upwards: 10 of 10 passes and 9 does not. An absent
    // counter is not read as 0: with a goal of 0, a stored 0 passes while an absent one leaves the
    // scene's text and colour alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "goal " << c.goal << ", counter "
                     << (c.counter ? std::to_string(*c.counter) : "not stored") << ", " << c.language);
        ShellPanels game("en", c.language);
        if (c.counter) game.prefs().SetInt("OpenCaseInt", *c.counter);
        game.Launch();
        game.On<Achievements>("Canvas/Row").achievementsNumbers = c.goal;
        game.At("Canvas/Row").SetActive(true);
        EXPECT_EQ(game.On<Text>("Canvas/Row/Progress").text, c.text);
        EXPECT_EQ(game.On<Text>("Canvas/Row/Progress").color, c.color);
    }
}

TEST(Achievements, TheStatusIsWorkedOutEachTimeTheRowShowsAndOnlyThen) {
    ShellPanels game;
    game.prefs().SetInt("OpenCaseInt", 9);
    game.Launch();
    engine::Node& row = game.At("Canvas/Row");
    row.SetActive(true);
    EXPECT_EQ(game.On<Text>("Canvas/Row/Progress").text, "не полученно!");
    game.prefs().SetInt("OpenCaseInt", 10);
    // The row stays on during this frame, so the counter's move from 9 to 10 must not show yet.
    game.game.Frames(1);
    EXPECT_EQ(game.On<Text>("Canvas/Row/Progress").text, "не полученно!");
    row.SetActive(false);
    row.SetActive(true);
    EXPECT_EQ(game.On<Text>("Canvas/Row/Progress").text, "Получено!");
}

TEST(Achievements, ARowWithoutItsProgressLabelLogsAndChangesNothing) {
    ShellPanels game;
    game.prefs().SetInt("OpenCaseInt", 50);
    game.Launch();
    // Renaming hides the label from the row's lookup, while the test can still reach the same
    // object under its new name.
    game.At("Canvas/Row/Progress").SetName("Elsewhere");
    game.At("Canvas/Row").SetActive(true);
    EXPECT_EQ(game.On<Text>("Canvas/Row/Elsewhere").text, "scene text");
    EXPECT_EQ(game.game.log().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(game.game.log().Contains(engine::LogLevel::Error, "'Row' has no \"Progress\" label"));
}

}  // namespace
}  // namespace lootline::testing
