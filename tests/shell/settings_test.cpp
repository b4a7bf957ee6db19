/*
 * Checks how the settings screen passes values between the preference store and the scene, and how
 * the frame counter counts. Starting applies the stored values and leaves the scene's own wherever
 * a key is absent; saving and applying are separate steps afterwards. Shown gathers the pictures,
 * volumes and sliders in one value, so a case also notices a widget that changed when it should
 * not have. The counter tests set the frame length on a fixed clock, so the periods follow from
 * the number of frames.
 */
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "../support/test_game.h"
#include "engine/services/fixed_clock.h"
#include "engine/services/log_level.h"
#include "platform/audio.h"
#include "platform/preferences.h"
#include "platform/widgets.h"
#include "shell/fps.h"
#include "shell/settings_games.h"

namespace lootline::testing {
namespace {

const std::string kScene = std::string(LOOTLINE_SOURCE_DIR) + "/tests/fixtures/shell/settings.json";

// What the settings show: pictures, volumes and slider values.
struct Shown {
    std::string background;
    std::string languagePicture;
    // click and tick are two effect sources that follow the one "sound" value; music has its own
    // source and its own key.
    float click = 0, tick = 0, music = 0;
    float soundSlider = 0, musicSlider = 0;
    // Exact float comparison, so a volume must reach the widget as the very value that was stored.
    friend bool operator==(const Shown&, const Shown&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Shown& s) {
        return out << s.background << ", " << s.languagePicture << ", volumes " << s.click << "/" << s.tick
                   << "/" << s.music << ", sliders " << s.soundSlider << "/" << s.musicSlider;
    }
};

// The sliders' 0.5 matches neither 0.9 nor 0.7, so an update of just the slider or just the source
// shows up.
const Shown kAsTheSceneHasIt{"bg/scene", "lang/scene", 0.9f, 0.9f, 0.7f, 0.5f, 0.5f};

class SettingsGame {
public:
    // Works before Launch, when the store is still with the services, and after it, when the
    // platform has it.
    PreferenceStore& prefs() { return game.world ? game.platform().prefs : *game.services.prefs; }

    void Launch() {
        game.Start(kScene);
        game.Awaken();
        game.Frames(1);
    }

    // The path and the component type must match the scene, because the result is dereferenced
    // directly.
    template <class T>
    T& On(const std::string& path) {
        return *game.world->Find(path)->GetComponent<T>();
    }
    SettingsGames& settings() { return On<SettingsGames>("Settings"); }
    FPS& counter() { return On<FPS>("Canvas/Fps"); }

    Shown Now() {
        return {On<Image>("Canvas/Background").sprite.name,
                On<Image>("Canvas/LanguageImage").sprite.name,
                On<AudioSource>("Click").volume,
                On<AudioSource>("Tick").volume,
                On<AudioSource>("Settings").volume,
                On<Slider>("Canvas/Sound").value,
                On<Slider>("Canvas/Music").value};
    }

    TestGame game;
};

TEST(Settings, StartRestoresWhatIsStoredAndLeavesTheRestAsTheSceneHasIt) {
    // An empty optional leaves its key out of the store. That differs from zero: a stored sound of
    // 0 silences the sources, while no sound keeps the scene's 0.9.
    struct Stored {
        std::optional<std::int32_t> bg = {}, idImage = {};
        std::optional<float> sound = {}, music = {};
        std::optional<std::string> language = {};
    };
    // A stored idImage decides the language picture; without one the code does, if it is exactly
    // RU or EN. So idImage 1 with RU shows lang/en.
    const struct {
        const char* what;
        Stored stored;
        Shown shown;
    } cases[] = {
        {"nothing", {}, kAsTheSceneHasIt},
        {"RU", {.language = "RU"}, {"bg/scene", "lang/ru", 0.9f, 0.9f, 0.7f, 0.5f, 0.5f}},
        {"EN", {.language = "EN"}, {"bg/scene", "lang/en", 0.9f, 0.9f, 0.7f, 0.5f, 0.5f}},
        {"another language", {.language = "DE"}, kAsTheSceneHasIt},
        {"a lower-case code", {.language = "ru"}, kAsTheSceneHasIt},
        {"a picture over the language",
         {.idImage = 1, .language = "RU"},
         {"bg/scene", "lang/en", 0.9f, 0.9f, 0.7f, 0.5f, 0.5f}},
        {"a picture of its own",
         {.idImage = 2, .language = "EN"},
         {"bg/scene", "lang/other", 0.9f, 0.9f, 0.7f, 0.5f, 0.5f}},
        {"everything",
         {.bg = 2, .idImage = 0, .sound = 0.3f, .music = 0.8f, .language = "EN"},
         {"bg/three", "lang/ru", 0.3f, 0.3f, 0.8f, 0.3f, 0.8f}},
        {"silence", {.sound = 0, .music = 0}, {"bg/scene", "lang/scene", 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsGame game;
        if (c.stored.bg) game.prefs().SetInt("bg", *c.stored.bg);
        if (c.stored.idImage) game.prefs().SetInt("idImage", *c.stored.idImage);
        if (c.stored.sound) game.prefs().SetFloat("sound", *c.stored.sound);
        if (c.stored.music) game.prefs().SetFloat("music", *c.stored.music);
        if (c.stored.language) game.prefs().SetString("Language", *c.stored.language);
        game.Launch();
        EXPECT_EQ(game.Now(), c.shown);
        // Absent keys and unknown language codes are ordinary input and must not be logged as
        // errors.
        EXPECT_EQ(game.game.log().Count(engine::LogLevel::Error), 0u);
    }
}

TEST(Settings, SavingTheSlidersStoresBothAndTheVolumesFollowAtTheNextApply) {
    SettingsGame game;
    game.Launch();
    game.On<Slider>("Canvas/Sound").value = 0.3f;
    game.On<Slider>("Canvas/Music").value = 0.8f;
    game.settings().SaveSettings();
    EXPECT_FLOAT_EQ(game.prefs().GetFloat("sound"), 0.3f);
    EXPECT_FLOAT_EQ(game.prefs().GetFloat("music"), 0.8f);
    // Saving writes only the store, so the source still has the scene's volume until ApplySettings
    // runs.
    EXPECT_FLOAT_EQ(game.On<AudioSource>("Click").volume, 0.9f);
    game.settings().ApplySettings();
    EXPECT_EQ(game.Now(), (Shown{"bg/scene", "lang/scene", 0.3f, 0.3f, 0.8f, 0.3f, 0.8f}));

    // With no sound-effect sources only the slider follows.
    game.settings().soundAudioSource.clear();
    game.prefs().SetFloat("sound", 0.1f);
    game.settings().ApplySettings();
    EXPECT_FLOAT_EQ(game.On<Slider>("Canvas/Sound").value, 0.1f);
    // Still the 0.3 of the previous apply, since the list no longer leads to this source.
    EXPECT_FLOAT_EQ(game.On<AudioSource>("Click").volume, 0.3f);
}

TEST(Settings, EachChoiceIsStoredShownAndBackAfterARestart) {
    SettingsGame game;
    game.Launch();
    game.settings().saveBG(1);
    // Picture 0 is lang/ru while the code saved next is EN, so a mix-up of the two choices would
    // show.
    game.settings().SaveLanguageImage(0);
    game.settings().SaveLanguageGames("EN");
    game.settings().SaveAvatar(1);
    EXPECT_EQ(game.prefs().GetInt("bg"), 1);
    EXPECT_EQ(game.prefs().GetInt("idImage"), 0);
    EXPECT_EQ(game.prefs().GetString("Language"), "EN");
    EXPECT_EQ(game.prefs().GetInt("Avatar"), 1);
    EXPECT_EQ(game.On<Image>("Canvas/Background").sprite.name, "bg/two");
    EXPECT_EQ(game.On<Image>("Canvas/LanguageImage").sprite.name, "lang/ru");
    EXPECT_EQ(game.On<Image>("Canvas/Avatar").sprite.name, "avatars/owl");

    // The language code and its picture are independent: a code the game does not know is kept as it is.
    game.settings().SaveLanguageGames("xx");
    EXPECT_EQ(game.prefs().GetString("Language"), "xx");
    EXPECT_EQ(game.prefs().GetInt("idImage"), 0);

    game.game.Restart();
    game.game.Frames(1);
    EXPECT_EQ(game.On<Image>("Canvas/Background").sprite.name, "bg/two");
    // The stored code is now the unknown "xx", so this picture can come only from the stored
    // idImage.
    EXPECT_EQ(game.On<Image>("Canvas/LanguageImage").sprite.name, "lang/ru");
}

TEST(Settings, APictureIndexThePanelDoesNotHaveChangesNothingAndNamesThePanel) {
    SettingsGame stored;
    stored.prefs().SetInt("bg", 3);
    stored.prefs().SetInt("idImage", -1);
    // A valid value beside two bad indexes: the music volume and slider must still reach 0.2, so a
    // refused picture does not stop the rest.
    stored.prefs().SetFloat("music", 0.2f);
    stored.Launch();
    EXPECT_EQ(stored.Now(), (Shown{"bg/scene", "lang/scene", 0.9f, 0.9f, 0.2f, 0.5f, 0.2f}));
    EXPECT_EQ(stored.game.log().Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(stored.game.log().Contains(engine::LogLevel::Error,
                                           "SettingsGames on 'Settings': bgImage has no entry 3"));
    EXPECT_TRUE(stored.game.log().Contains(engine::LogLevel::Error, "languageSprite has no entry -1"));

    SettingsGame chosen;
    chosen.Launch();
    chosen.settings().saveBG(7);
    chosen.settings().SaveLanguageImage(3);
    // A refused index is not stored either, so it cannot come back at the next start.
    EXPECT_FALSE(chosen.prefs().HasKey("bg"));
    EXPECT_FALSE(chosen.prefs().HasKey("idImage"));
    EXPECT_EQ(chosen.Now(), kAsTheSceneHasIt);
    EXPECT_EQ(chosen.game.log().Count(engine::LogLevel::Error), 2u);
}

TEST(FrameCounter, ShowsTheFramesOfEachPeriodOfASecondOrMore) {
    SettingsGame game;
    game.Launch();
    auto& clock = static_cast<engine::FixedClock&>(*game.game.world->services().clock);
    // The first switch turns the counter on, so the frames below are counted.
    game.counter().ActiveitedFps();

    // One frame of a full second fills a period by itself: the text becomes 1, and the count and
    // timer return to 0.
    clock.SetFrameLength(1.0f);
    game.game.Frames(1);
    EXPECT_EQ(game.On<Text>("Canvas/Fps").text, "1");
    EXPECT_EQ(game.counter().fpsInt, 0);
    EXPECT_FLOAT_EQ(game.counter().timer, 0);

    // At a steady 60 a second the frame that closes the period is counted in it.
    clock.SetFrameLength(1.0f / 60);
    // 59 frames make 59/60 of a second, short of a period, so the old text stays.
    game.game.Frames(59);
    EXPECT_EQ(game.On<Text>("Canvas/Fps").text, "1");
    game.game.Frames(2);
    const std::string shown = game.On<Text>("Canvas/Fps").text;
    // Sixty float additions of 1/60 may end just under or just over 1, so the period closes on
    // frame 60 or 61. Running 59 + 2 frames covers both.
    EXPECT_TRUE(shown == "60" || shown == "61") << shown;

    // A period of 0.3 s frames: 4 frames make 1.2 s, and the 0.2 s beyond is dropped.
    clock.SetFrameLength(0.3f);
    // If the period closed on frame 60, one frame is already counted towards the next, so both
    // values are cleared for an exact count.
    game.counter().timer = 0;
    game.counter().fpsInt = 0;
    // Three frames reach 0.9 s and the fourth passes the second, so the text shows 4.
    game.game.Frames(4);
    EXPECT_EQ(game.On<Text>("Canvas/Fps").text, "4");
    EXPECT_FLOAT_EQ(game.counter().timer, 0);
}

TEST(FrameCounter, TheSwitchTurnsItOnAndOffAndItKeepsItsCountWhileOff) {
    SettingsGame game;
    game.Launch();
    game.counter().gameObject().SetActive(true);  // on in the scene: the first switch still turns it on
    game.counter().ActiveitedFps();
    EXPECT_TRUE(game.counter().gameObject().activeSelf());
    EXPECT_EQ(game.On<Text>("Canvas/Status").text, "on");
    // Too few frames to fill a period, so the count stands at 3 and the text keeps the scene's
    // "-".
    game.game.Frames(3);
    game.counter().ActiveitedFps();
    EXPECT_FALSE(game.counter().gameObject().activeSelf());
    EXPECT_EQ(game.On<Text>("Canvas/Status").text, "off");
    // While its object is off the counter gets no updates, so these frames add nothing to the 3.
    game.game.Frames(100);
    EXPECT_EQ(game.counter().fpsInt, 3);
    EXPECT_EQ(game.On<Text>("Canvas/Fps").text, "-");
}

}  // namespace
}  // namespace lootline::testing
