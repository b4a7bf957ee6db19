/*
 * Checks the loading screen: its tips, the dots after its word, the bar that fills with time, and
 * the way it ends. Each test starts the fixture scene in a stored language, queues the random
 * draws that choose the tips, and advances frames of a chosen length. Draws must be queued before
 * the frame that uses them. When the bar is full the loader plays a sound and its object is
 * removed, so tests that look further raise the bar's maximum or keep their text elsewhere.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "../support/test_game.h"
#include "engine/headless/recording_audio.h"
#include "engine/services/fixed_clock.h"
#include "engine/services/log_level.h"
#include "engine/services/scripted_random.h"
#include "platform/preferences.h"
#include "platform/widgets.h"
#include "shell/load_app.h"

namespace lootline::testing {
namespace {

const std::string kScene = std::string(LOOTLINE_SOURCE_DIR) + "/tests/fixtures/shell/loading.json";

// The loading fixture in a stored language, on scripted tip draws and frames of a chosen length.
class Loading {
public:
    explicit Loading(const std::string& language) {
        auto random = std::make_unique<engine::ScriptedRandom>();
        // The game owns the source after the move; this pointer lets a test queue draws later.
        draws = random.get();
        game.services.random = std::move(random);
        // Written even when the language is empty, so the key is present and the device does not
        // choose.
        game.services.prefs->SetString("Language", language);
        game.Start(kScene);
    }

    // Starts the loader: its first frame draws the first tip.
    void Launch(std::int32_t firstTip = 0) {
        // Waking runs no frame, so this draw waits until the first call of Frame.
        draws->PushInt(firstTip);
        game.Awaken();
    }
    void Frame(float seconds) {
        clock().SetFrameLength(seconds);
        game.Frames(1);
    }

    engine::FixedClock& clock() { return static_cast<engine::FixedClock&>(*game.world->services().clock); }
    // Looked up afresh each time, because the object disappears when loading ends; null then tells
    // the test that it has left.
    LoadApp* loader() {
        Object* object = game.world->Find("Loading");
        return object ? object->GetComponent<LoadApp>() : nullptr;
    }
    std::string Text(const std::string& path) {
        // Qualified because this method's own name hides the widget type inside the class.
        return game.world->Find(path)->GetComponent<lootline::Text>()->text;
    }
    void SetText(const std::string& path, const std::string& text) {
        game.world->Find(path)->GetComponent<lootline::Text>()->text = text;
    }
    Slider& bar() { return *game.world->Find("Loading/Bar")->GetComponent<Slider>(); }
    std::vector<engine::RecordingAudio::Played> played() {
        return static_cast<engine::RecordingAudio&>(game.platform().audio).played();
    }

    TestGame game;
    engine::ScriptedRandom* draws = nullptr;
};

TEST(LoadingScreen, StartShowsADrawnTipInTheStoredLanguage) {
    // Russian needs the exact code "RU"; both the empty code and "ru" fall back to the English
    // tips.
    for (const auto& [language, first, shown] :
         {std::tuple{"RU", 1, "совет два"}, {"EN", 0, "tip one"}, {"", 1, "tip two"}, {"ru", 0, "tip one"}}) {
        SCOPED_TRACE(language);
        Loading loading(language);
        loading.Launch(first);
        loading.Frame(0.01f);
        EXPECT_EQ(loading.Text("Loading/Tip"), shown);
    }
}

TEST(LoadingScreen, EachDotStepFollowsTheTableOfItsLanguage) {
    // The two languages treat an unknown word differently: in Russian it stays as it is, in
    // English it becomes "Load.". The frame of 0.3 s is just past the 0.25 s mark, so one step is
    // taken.
    const struct {
        const char* language;
        const char* before;
        const char* after;
    } cases[] = {
        {"RU", "загрузка.", "загрузка.."},  {"RU", "загрузка..", "загрузка..."},
        {"RU", "загрузка...", "загрузка."}, {"RU", "Load.", "Load."},
        {"RU", "загрузка", "загрузка"},     {"RU", "", ""},
        {"EN", "Load.", "Load.."},          {"EN", "Load..", "Load..."},
        {"EN", "Load...", "Load."},         {"EN", "загрузка.", "Load."},
        {"EN", "Loading", "Load."},         {"", "", "Load."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " \"" + c.before + "\"");
        Loading loading(c.language);
        loading.Launch();
        loading.SetText("Loading/Word", c.before);
        loading.Frame(0.3f);
        EXPECT_EQ(loading.Text("Loading/Word"), c.after);
    }
}

TEST(LoadingScreen, TimersFireOnlyPastTheirMarksAndDropTheRest) {
    Loading loading("EN");
    loading.Launch();
    // Exactly 0.25 s is not past the mark.
    loading.Frame(0.25f);
    EXPECT_EQ(loading.Text("Loading/Word"), "Load.");
    loading.Frame(0.01f);
    EXPECT_EQ(loading.Text("Loading/Word"), "Load..");
    EXPECT_FLOAT_EQ(loading.loader()->timerLoad, 0);
    // The timer restarted at 0, not at the 0.01 s beyond the mark.
    loading.Frame(0.25f);
    EXPECT_EQ(loading.Text("Loading/Word"), "Load..");

    // The tips: 2 s is not past their mark; a long frame makes one change and one dot step.
    Loading tips("EN");
    tips.Launch(0);
    tips.Frame(1.0f);
    tips.Frame(1.0f);
    EXPECT_FLOAT_EQ(tips.loader()->timerTips, 2);
    EXPECT_EQ(tips.Text("Loading/Tip"), "tip one");
    tips.draws->PushInt(1);
    // The bar gains a second for each second, and its maximum is 3. Raised here, or the next frame
    // would end the loading and remove the labels read below.
    tips.bar().maxValue = 100;
    // The timer reaches 5 s, more than twice its mark, yet a single draw is used and the timer
    // returns to 0.
    tips.Frame(3.0f);
    EXPECT_EQ(tips.Text("Loading/Tip"), "tip two");
    EXPECT_FLOAT_EQ(tips.loader()->timerTips, 0);
    EXPECT_EQ(tips.draws->remaining(), 0u);
}

TEST(LoadingScreen, ATipDrawIsUniformOverTheTipsAndMayRepeat) {
    Loading loading("EN");
    loading.Launch(1);
    loading.bar().maxValue = 100;
    // The first of these repeats the tip on show, which must be accepted and not drawn again. Each
    // frame of 2.5 s passes the 2 s mark once.
    loading.draws->PushInt(1).PushInt(0);
    loading.Frame(2.5f);
    EXPECT_EQ(loading.Text("Loading/Tip"), "tip two");
    loading.Frame(2.5f);
    EXPECT_EQ(loading.Text("Loading/Tip"), "tip one");
    // A draw outside [0, 2) would have thrown: the range is the number of tips, max excluded.
    loading.draws->PushInt(2);
    loading.Frame(2.5f);
    EXPECT_TRUE(loading.game.log().Contains(engine::LogLevel::Error, "cannot give the scripted"));
}

TEST(LoadingScreen, ALanguageChangeShowsAtTheNextStep) {
    Loading loading("EN");
    loading.Launch(0);
    loading.bar().maxValue = 100;
    loading.game.platform().prefs.SetString("Language", "RU");
    loading.draws->PushInt(1);
    // Long enough to pass both marks, so the tip and the word each take a step in the new
    // language.
    loading.Frame(2.5f);
    EXPECT_EQ(loading.Text("Loading/Tip"), "совет два");
    // The Russian cycle leaves the English word alone.
    EXPECT_EQ(loading.Text("Loading/Word"), "Load.");

    loading.SetText("Loading/Word", "загрузка..");
    loading.game.platform().prefs.SetString("Language", "EN");
    // Passes the dot mark but not the tip mark, so no draw is needed. The Russian word is unknown
    // to the English table and becomes "Load.".
    loading.Frame(0.3f);
    EXPECT_EQ(loading.Text("Loading/Word"), "Load.");
}

TEST(LoadingScreen, EndsInTheFrameTheBarFillsPlaysTheSettingsSoundAndLeaves) {
    Loading loading("EN");
    loading.Launch();
    // For the change in the third frame, when the tip timer reaches 3 s; the draw queued by Launch
    // is used by the first frame.
    loading.draws->PushInt(0);
    loading.Frame(1.0f);
    loading.Frame(1.0f);
    EXPECT_FLOAT_EQ(loading.bar().value, 2);
    EXPECT_TRUE(loading.played().empty());
    loading.Frame(1.0f);  // reaches 3, the maximum, and the tips' mark with it
    ASSERT_EQ(loading.played().size(), 1u);
    EXPECT_EQ(loading.played()[0].object, "Settings");
    EXPECT_EQ(loading.played()[0].clip, "music");
    EXPECT_EQ(loading.loader(), nullptr);
    EXPECT_EQ(loading.draws->remaining(), 0u);  // the tip changed in that frame too
    EXPECT_EQ(loading.game.log().Count(engine::LogLevel::Error), 0u);
}

TEST(LoadingScreen, ABarAlreadyFullEndsAfterTheFirstFramesSteps) {
    Loading loading("EN");
    // A word outside the loader, to be read after the loader has gone.
    Text& word = loading.game.world->AddComponent<Text>(loading.game.Add("Outside"));
    word.text = "Load.";
    // Points the loader at the outside word, since its own label goes when the loader does.
    loading.loader()->loadText = RefOf(word);
    loading.Launch();
    // Already above the maximum of 3, yet the dot step must still come before the loader leaves in
    // this frame.
    loading.bar().value = 5;
    loading.Frame(0.3f);
    EXPECT_EQ(word.text, "Load..");
    EXPECT_EQ(loading.played().size(), 1u);
    EXPECT_EQ(loading.loader(), nullptr);
}

TEST(LoadingScreen, WithoutTipsItLogsOnceKeepsTheSceneTipAndStillEnds) {
    Loading loading("EN");
    // Wakes the game directly instead of through Launch, because no draw may be queued: without
    // tips nothing would use it.
    loading.game.Awaken();
    // The fixture's tips are removed before the first frame starts the loader.
    loading.loader()->tips.clear();
    // Three frames give 2.7 s, past the tip mark but short of the full bar at 3; the fourth gives
    // 3.6 s and ends it. The single error shows that the missed tip change does not log again.
    for (int i = 0; i < 3; ++i) loading.Frame(0.9f);  // past the tips' mark
    EXPECT_EQ(loading.Text("Loading/Tip"), "scene tip");
    loading.Frame(0.9f);
    EXPECT_EQ(loading.game.log().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(loading.game.log().Contains(engine::LogLevel::Error, "'Loading' has no tips"));
    EXPECT_EQ(loading.loader(), nullptr);
}

TEST(LoadingScreen, WithoutTheSettingsSoundItLogsAndStillLeaves) {
    for (const bool soundless : {false, true}) {
        SCOPED_TRACE(soundless ? "\"Settings\" without a sound source" : "no \"Settings\"");
        Loading loading("EN");
        loading.game.world->Find("Settings")->SetName("Elsewhere");
        // Tries the second way to lack the sound: the object is found by name but carries no
        // source.
        if (soundless) loading.game.Add("Settings");
        loading.Launch();
        // The single 3 s frame draws twice, once for the first tip and once for the change past
        // the mark, and also fills the bar.
        loading.draws->PushInt(1);
        loading.Frame(3.0f);
        EXPECT_TRUE(loading.game.log().Contains(engine::LogLevel::Error, "no sound source on \"Settings\""));
        EXPECT_TRUE(loading.played().empty());
        EXPECT_EQ(loading.loader(), nullptr);
    }
}

}  // namespace
}  // namespace lootline::testing
