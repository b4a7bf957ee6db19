/*
 * Checks the player's profile: the level computed from stored experience, the experience awards,
 * the saved name, and the menu that shows them with the avatar and a services notice. Tests put
 * values in the preferences, launch a small fixture scene, then open the menu, press a button or
 * call the level code directly. Results are read from the scene's widgets and from the
 * preferences, which carry the data between the game's parts and across a restart. A service or
 * stored value that the start-up should see has to be set before Launch.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../support/test_game.h"
#include "engine/services/log_level.h"
#include "engine/services/scripted_random.h"
#include "game_common/experience.h"
#include "platform/preferences.h"
#include "platform/widgets.h"
#include "shell/profil_end_gps.h"

namespace lootline::testing {
namespace {

// Built from the source directory, so the tests find the fixture whatever directory they run in.
const std::string kScene = std::string(LOOTLINE_SOURCE_DIR) + "/tests/fixtures/shell/profile.json";

// What the level display shows and stores.
struct Level {
    float minValue = 0;
    float maxValue = 0;
    float value = 0;
    std::string text;
    // The "LVL" preference, not a widget; the other fields come from the bar and its text.
    std::int32_t stored = 0;

    // Compares the floats exactly, which works because the expected values are whole numbers that
    // a float holds without rounding.
    friend bool operator==(const Level&, const Level&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Level& l) {
        return out << l.value << " of " << l.minValue << ".." << l.maxValue << ", \"" << l.text << "\", LVL "
                   << l.stored;
    }
};

// What a display that had nothing to show keeps.
const Level kBefore{1, 2, 3, "before", 42};

// The profile scene, with what the store holds before the game starts.
class ProfileGame {
public:
    explicit ProfileGame(const std::string& language = "EN") { prefs().SetString("Language", language); }

    // There is no world until the game starts, so earlier calls go to the store that will be
    // handed to the game and later ones to the running platform. Tests can therefore use the same
    // call on both sides of Launch.
    PreferenceStore& prefs() { return game.world ? game.platform().prefs : *game.services.prefs; }

    void Launch() {
        game.Start(kScene);
        game.Awaken();
        game.Frames(1);
    }

    // This and the accessors below dereference what they find without a check, so they need a
    // launched game and a scene that has the named objects.
    ProfilEndGps& profile() { return *game.world->Find("Camera")->GetComponent<ProfilEndGps>(); }
    Object& menu() { return Find("Canvas/Menu"); }
    Object& notice() { return Find("Canvas/Menu/NoServices"); }
    std::string name() { return Find("Canvas/Menu/Name").GetComponent<Text>()->text; }
    InputField& nameInput() { return *Find("Canvas/Menu/NameInput").GetComponent<InputField>(); }
    std::string avatar() { return Find("Canvas/Menu/Avatar").GetComponent<Image>()->sprite.name; }
    // Goes through the button itself, so the scene's wiring from control to handler is tested too.
    void Press(const std::string& control) { game.world->Press(*Find(control).GetComponent<Button>()); }

    Level Shown() {
        const Slider& bar = *Find("Canvas/Menu/Level").GetComponent<Slider>();
        return {bar.minValue, bar.maxValue, bar.value,
                Find("Canvas/Menu/Level/LvlText").GetComponent<Text>()->text, prefs().GetInt("LVL")};
    }
    // Writes a known state into the same places that Shown reads, so a test can tell a display
    // left alone from one that was rewritten.
    void Show(const Level& level) {
        Slider& bar = *Find("Canvas/Menu/Level").GetComponent<Slider>();
        bar.minValue = level.minValue;
        bar.maxValue = level.maxValue;
        bar.value = level.value;
        Find("Canvas/Menu/Level/LvlText").GetComponent<Text>()->text = level.text;
        prefs().SetInt("LVL", level.stored);
    }

    TestGame game;

private:
    Object& Find(const std::string& path) { return *game.world->Find(path); }
};

// The upper end of a level belongs to it: with these steps 250 is still level 2 and 251 is level
// 3. Past the last step the bar is filled as 100 of 0..100 and 99 is stored. Missing or zero
// experience gives level 1 even with no thresholds. Where no level matches, as for 100 with these
// steps or 120 with {150, 250}, neither the widgets nor the stored level change.
TEST(ProfileLevel, ExperienceGivesTheLevelThroughTheThresholds) {
    const std::vector<std::int32_t> steps = {100, 250, 500};
    const struct {
        std::vector<std::int32_t> lvlXp;
        std::optional<std::int32_t> xp;
        Level shown;
    } cases[] = {
        {steps, std::nullopt, {0, 100, 0, "Your level: 1", 1}},
        {{}, std::nullopt, {0, 100, 0, "Your level: 1", 1}},
        {steps, 0, {0, 100, 0, "Your level: 1", 1}},
        {steps, 99, {0, 100, 99, "Your level: 1", 1}},
        {steps, 100, kBefore},
        {steps, 101, {100, 250, 101, "Your level: 2", 2}},
        {steps, 250, {100, 250, 250, "Your level: 2", 2}},
        {steps, 251, {250, 500, 251, "Your level: 3", 3}},
        {steps, 500, {250, 500, 500, "Your level: 3", 3}},
        {steps, 501, {0, 100, 100, "Your level: MAX", 99}},
        {{150, 250}, 120, kBefore},
        {{}, 50, kBefore},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lvlXp.size() << " thresholds, xp "
                                          << (c.xp ? std::to_string(*c.xp) : "not stored"));
        ProfileGame game;
        if (c.xp) game.prefs().SetInt("xp", *c.xp);
        game.Launch();
        // Replaces the scene's own thresholds, and so has to follow Launch.
        game.profile().lvlXp = c.lvlXp;
        // Set last, just before the call under test, so that nothing done while launching can
        // overwrite the marker values.
        game.Show(kBefore);

        game.profile().LoadLvl();
        EXPECT_EQ(game.Shown(), c.shown);
    }
}

// Uses the thresholds of the scene itself, under which 300 falls in the third level and 900 lies
// past the last.
TEST(ProfileLevel, RussianLevelLine) {
    const struct {
        std::int32_t xp;
        const char* text;
    } cases[] = {{20, "Ваш уровень: 1"}, {300, "Ваш уровень: 3"}, {900, "Ваш уровень: MAX"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xp);
        ProfileGame game("RU");
        game.prefs().SetInt("xp", c.xp);
        game.Launch();
        game.profile().LoadLvl();
        EXPECT_EQ(game.Shown().text, c.text);
    }
}

TEST(Experience, EachAwardIsOneToNineteenAndShowsTheLevelAtOnce) {
    ProfileGame game;
    auto random = std::make_unique<engine::ScriptedRandom>();
    // Kept because the pointer is moved into the game below; the object stays where it is, and the
    // test goes on feeding it draws.
    engine::ScriptedRandom& draws = *random;
    game.game.services.random = std::move(random);
    game.Launch();
    Platform& platform = game.game.platform();

    draws.PushInt(7);
    AwardExperience(platform);
    EXPECT_EQ(game.prefs().GetInt("xp"), 7);

    // Both ends of the range, highest and lowest: 7 + 19 + 1 gives the 27 expected below.
    draws.PushInt(19).PushInt(1);
    AwardExperience(platform);
    AwardExperience(platform);
    EXPECT_EQ(game.prefs().GetInt("xp"), 27);
    // The menu was never opened here, so the award itself must have stored the level.
    EXPECT_EQ(game.prefs().GetInt("LVL"), 1);

    // The scripted draws refuse a value outside the range asked for, so these prove it is [1, 20).
    for (const std::int32_t outside : {0, 20}) {
        draws.PushInt(outside);
        EXPECT_THROW(AwardExperience(platform), std::logic_error);
        // A refused draw leaves the total alone, so the draw has to come before anything is
        // written.
        EXPECT_EQ(game.prefs().GetInt("xp"), 27);
    }
}

// Starting 5 below the limit, an award of 19 would pass it by 14. The sum has to be held at the
// limit, since signed overflow is undefined in C++.
TEST(Experience, StopsAtTheLargestStorableNumber) {
    ProfileGame game;
    auto random = std::make_unique<engine::ScriptedRandom>();
    random->PushInt(19);
    game.game.services.random = std::move(random);
    game.prefs().SetInt("xp", std::numeric_limits<std::int32_t>::max() - 5);
    game.Launch();

    AwardExperience(game.game.platform());
    EXPECT_EQ(game.prefs().GetInt("xp"), std::numeric_limits<std::int32_t>::max());
}

TEST(ProfileName, ShowsTheStoredNameOrNoName) {
    ProfileGame fresh;
    fresh.Launch();
    EXPECT_EQ(fresh.name(), "No Name");

    ProfileGame named;
    named.prefs().SetString("Name", "Bob");
    named.Launch();
    EXPECT_EQ(named.name(), "Bob");
}

// The typed text is compared whole, not trimmed: two spaces are kept as a name, while one space or
// nothing becomes "No Name". That replacement is stored as well as shown.
TEST(ProfileName, SavingReplacesOnlyAnEmptyOrOneSpaceNameAndEmptiesTheField) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"", "No Name"}, {" ", "No Name"}, {"Ann", "Ann"}, {"  ", "  "}, {"Ирина", "Ирина"}};
    // One game serves all the cases, so each save also has to replace the name stored by the one
    // before.
    ProfileGame game;
    game.Launch();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        game.nameInput().text = c.typed;
        game.Press("Canvas/Menu/SaveName");
        EXPECT_EQ(game.prefs().GetString("Name"), c.stored);
        EXPECT_EQ(game.name(), c.stored);
        EXPECT_EQ(game.nameInput().text, "");
    }

    // The last case left a different name in the store, so finding "Ann" after the restart proves
    // that this save was kept.
    game.nameInput().text = "Ann";
    game.Press("Canvas/Menu/SaveName");
    game.game.Restart();
    game.game.Frames(1);
    EXPECT_EQ(game.name(), "Ann");
}

TEST(ProfileMenu, TheServicesNoticeShowsOnEveryOpeningWhileNotLoggedIn) {
    ProfileGame game;
    game.Launch();
    game.menu().SetActive(true);
    EXPECT_TRUE(game.notice().activeSelf());

    game.Press("Canvas/Menu/Close");
    EXPECT_FALSE(game.menu().activeSelf());
    // Hidden by hand, so the check after the next opening passes only if that opening shows the
    // notice again.
    game.notice().SetActive(false);
    game.menu().SetActive(true);
    EXPECT_TRUE(game.notice().activeSelf());

    game.menu().SetActive(false);
    // The last opening left the notice on, so being logged in must actively switch it off; merely
    // not showing it would fail the check below.
    game.profile().login = true;
    game.menu().SetActive(true);
    EXPECT_FALSE(game.notice().activeSelf());
}

TEST(ProfileMenu, EachOpeningRefreshesTheAvatarAndTheLevel) {
    ProfileGame game;
    game.prefs().SetInt("xp", 251);
    game.Launch();
    EXPECT_EQ(game.avatar(), "avatars/blank");
    // Launching alone stores no level; it is computed when the menu opens.
    EXPECT_FALSE(game.prefs().HasKey("LVL")) << "the level waits for the menu";

    game.menu().SetActive(true);
    EXPECT_EQ(game.avatar(), "avatars/blank") << "no avatar chosen yet";
    EXPECT_EQ(game.Shown(), (Level{250, 500, 251, "Your level: 3", 3}));

    game.Press("Canvas/Menu/Close");
    // Both values change while the menu is closed, so the new picture and level can only come from
    // the next opening.
    game.prefs().SetInt("Avatar", 1);
    game.prefs().SetInt("xp", 501);
    game.menu().SetActive(true);
    EXPECT_EQ(game.avatar(), "avatars/owl");
    EXPECT_EQ(game.Shown(), (Level{0, 100, 100, "Your level: MAX", 99}));
}

// Index 1 is a valid picture in the test above, so 2 is the first one past the end and -1 the
// first before the start. The error is logged without cutting the opening short: experience of 101
// still shows as level 2.
TEST(ProfileMenu, AnAvatarThatIsNotAmongThePicturesKeepsThePictureAndTheLevelStillShows) {
    for (const std::int32_t index : {2, -1}) {
        SCOPED_TRACE(index);
        ProfileGame game;
        game.prefs().SetInt("Avatar", index);
        game.prefs().SetInt("xp", 101);
        game.Launch();

        game.menu().SetActive(true);
        EXPECT_EQ(game.avatar(), "avatars/blank");
        EXPECT_TRUE(
            game.game.log().Contains(engine::LogLevel::Error, "stored avatar " + std::to_string(index)));
        EXPECT_EQ(game.Shown(), (Level{100, 250, 101, "Your level: 2", 2}));
    }
}

}  // namespace
}  // namespace lootline::testing
