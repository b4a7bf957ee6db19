// The shell of the shipped game, played as a player plays it: the loading screen, the
// settings and the sound switch across a restart, the save's copies where a browser offers them, the house
// advert, promo codes, the rewarded advert and the rate prompt. The last three run the built game on scripts
// (tests/fixtures/e2e/), so they go through the runner's steps as a scripted player would.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/headless/headless_host.h"
#include "engine/headless/recording_audio.h"
#include "engine/services/build_settings.h"
#include "engine/services/build_version.h"
#include "engine/services/log_level.h"
#include "platform/audio.h"
#include "platform/save_keeping.h"
#include "platform/widgets.h"
#include "player_data/player_data_fixture.h"
#include "shell/advertising.h"
#include "shell/settings_games.h"
#include "support/run_game.h"
#include "support/shipped_paths.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

// Most tests here run the game in the test's own process: they tap objects by scene path, advance
// the world frame by frame and read the components those paths carry. What a player chose has to
// survive a restart, so several checks are made twice, before and after one, and some of the later
// ones while the loading screen is still up. The remaining tests start the built game as a
// separate process for each script and judge it by exit code and output; there, a data directory
// shared by two runs plays the part of the restart.
const std::string kScene = kShippedScene;
const std::string kScripts = LOOTLINE_SOURCE_DIR "/tests/fixtures/e2e/";
const std::string kSettings = "Canvas/Center/SettingsPage/Card/";

// One started game and the hand that taps it. The members are public because the tests also reach
// into the world, the log and the platform directly.
class Player {
public:
    explicit Player(SystemLanguageKind device = SystemLanguageKind::Other,
                    std::unique_ptr<SaveKeeping> saveKeeping = nullptr) {
        // Both services are put in place before Start, so the scene already has them when its
        // objects wake. A null saveKeeping, the default, stands for a device that offers no copies
        // of the save.
        game.services.language = std::make_unique<FixedSystemLanguage>(device);
        game.services.saveKeeping = std::move(saveKeeping);
        game.Start(kScene);
        game.Awaken();
        game.Frames(1);
    }
    // The loading screen is up again after this, so a test that goes on to tap calls
    // WaitForLoading first. Components are looked up afresh through On afterwards rather than kept
    // across the call.
    void Restart() {
        game.Restart();
        game.Frames(1);
    }
    void Tap(const std::string& path) { host.Tap(*game.world, path); }
    // A path that does not exist answers false, just like an object that is there but not active
    // in the hierarchy. A check that something is not shown therefore says nothing about whether
    // the path is right.
    bool Shown(const std::string& path) {
        Object* object = game.world->Find(path);
        return object && object->activeInHierarchy();
    }
    // Neither the lookup nor the component is checked for null, so the path must exist and carry a
    // T. Unlike Shown, this does not ask whether the object is active. The reference is to the
    // live component: assigning to a slider's value changes the scene itself.
    template <class T>
    T& On(const std::string& path) {
        return *game.world->Find(path)->GetComponent<T>();
    }
    // Plays frames until the loading screen has gone; false if it is still there after 5 s.
    bool WaitForLoading() {
        // At 60 frames a second this is at most 300 frames. The end of loading is recognised by
        // the object being gone from the world, not merely hidden; the first test expects that at
        // about 3 s, so the limit leaves some 2 s to spare.
        for (int frame = 0; frame < 5 * 60 && game.world->Find("Loading"); ++frame) game.Frames(1);
        return game.world->Find("Loading") == nullptr;
    }

    TestGame game;
    engine::HeadlessHost host;
};

TEST(ShellRoad, TheLoadingScreenEndsWithTheMusicAndTheCaseListShows) {
    Player player(SystemLanguageKind::Russian);
    ASSERT_TRUE(player.Shown("Loading"));
    EXPECT_EQ(player.On<Text>("Loading/Word").text, "загрузка.");
    EXPECT_FALSE(player.On<Text>("Loading/Tip").text.empty());
    // At 60 frames a second, 40 frames are about 0.67 s: past the second step, at a little over
    // 0.5 s, and short of a third, at a little over 0.75 s. A different count can land on another
    // number of dots.
    player.game.Frames(40);  // two dot steps of a little over 0.25 s each
    EXPECT_EQ(player.On<Text>("Loading/Word").text, "загрузка...");
    ASSERT_TRUE(player.WaitForLoading());
    // The tolerance of 0.05 s is three frames at 60 a second.
    EXPECT_NEAR(player.game.world->timeSinceStart(), 3, 0.05);
    EXPECT_TRUE(player.Shown("Canvas/Center/Cases/List/Case1"));
    // The cast holds only because the headless game's audio is a RecordingAudio. The list must be
    // known to be non-empty before back() is read, hence the ASSERT; back() is the latest sound
    // played, which has to be the music.
    const auto& played = static_cast<engine::RecordingAudio&>(player.game.platform().audio).played();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back().object, "Settings");
    EXPECT_EQ(played.back().clip, "music");
    EXPECT_TRUE(player.On<AudioSource>("Settings").loop);
    EXPECT_EQ(player.game.log().Count(engine::LogLevel::Error), 0u);
}

// The settings page marks the stored choice of a row of buttons, and only that one.
void ExpectMarkedAlone(Player& player, const std::string& button) {
    // For "Backgrounds/Bg4" the row is "Backgrounds/", and the slash is cut off again to find the
    // row object itself. Each child is then expected to show its "True" mark exactly when its path
    // is the chosen one: Bg4 yes, its neighbours no. The settings page must be open, since Shown
    // also depends on the parents, and the button must be a real child of the row.
    const std::string row = button.substr(0, button.find('/') + 1);
    Object& buttons = *player.game.world->Find(kSettings + row.substr(0, row.size() - 1));
    for (std::size_t i = 0; i < buttons.childCount(); ++i) {
        const std::string path = kSettings + row + buttons.child(i).name();
        EXPECT_EQ(player.Shown(path + "/True"), path == kSettings + button) << path;
    }
}

TEST(ShellRoad, SettingsChosenInTheMenuAreBackAfterARestart) {
    Player player;
    ASSERT_TRUE(player.WaitForLoading());
    player.Tap("Canvas/NavBar/Menu");
    player.Tap("Canvas/Center/Menu/Card/Settings");
    EXPECT_EQ(player.On<Text>("Canvas/Title").text, "SETTINGS");
    EXPECT_EQ(player.On<Text>(kSettings + "Version").text, engine::VersionLine());
    player.Tap(kSettings + "Backgrounds/Bg4");
    player.Tap(kSettings + "Avatars/Avatar3");
    // The device language is Other here, so the Russian texts after the restart can come only from
    // this stored choice.
    player.Tap(kSettings + "Languages/RU");
    // The page shows again in the new language.
    EXPECT_EQ(player.On<Text>("Canvas/Title").text, "НАСТРОЙКИ");
    EXPECT_EQ(player.On<Text>(kSettings + "LanguageCaption").text, "ЯЗЫК");
    // A slider let go stores both volumes and applies them to the sources.
    Slider& music = player.On<Slider>(kSettings + "MusicSlider");
    music.value = 0.25f;
    player.On<Slider>(kSettings + "SoundSlider").value = 0.5f;
    // Setting value in code does not count as letting go, so the release handler is invoked by
    // hand. Both sliders are set before it, because this single release of the music slider has to
    // carry the sound volume too.
    player.game.world->Invoke(music.onRelease, music.gameObject());
    EXPECT_FLOAT_EQ(player.On<AudioSource>("Settings").volume, 0.25f);
    EXPECT_FLOAT_EQ(player.On<AudioSource>("CategoriesSystems").volume, 0.5f);
    player.Tap(kSettings + "FpsSwitch");
    EXPECT_TRUE(player.Shown("Canvas/Fps"));
    EXPECT_EQ(player.On<Text>(kSettings + "FpsSwitch/Status").text, "вкл");  // the player's language
    ExpectMarkedAlone(player, "Backgrounds/Bg4");
    ExpectMarkedAlone(player, "Avatars/Avatar3");
    ExpectMarkedAlone(player, "Languages/RU");

    player.Restart();
    EXPECT_EQ(player.On<Image>("Canvas/Background").sprite.name, "ui/backgrounds/bg_4");
    // The background is already the stored one at this point, but the menu card still has
    // avatar_1. The stored avatar_3 is expected on it only once the menu has been opened, further
    // down.
    EXPECT_EQ(player.On<Image>("Canvas/Center/Menu/Card/Avatar").sprite.name, "ui/avatars/avatar_1");
    EXPECT_EQ(player.On<Image>(kSettings + "LanguageImage").sprite.name, "ui/lang/ru");
    EXPECT_FLOAT_EQ(player.On<AudioSource>("Settings").volume, 0.25f);
    EXPECT_FLOAT_EQ(player.On<Slider>(kSettings + "SoundSlider").value, 0.5f);
    EXPECT_FALSE(player.Shown("Canvas/Fps"));  // the counter is never stored
    ASSERT_TRUE(player.WaitForLoading());
    EXPECT_EQ(player.On<Text>("Canvas/Title").text, "ОТКРЫТИЕ КЕЙСОВ");
    player.Tap("Canvas/NavBar/Menu");
    EXPECT_EQ(player.On<Image>("Canvas/Center/Menu/Card/Avatar").sprite.name, "ui/avatars/avatar_3");
    player.Tap("Canvas/Center/Menu/Card/Settings");
    ExpectMarkedAlone(player, "Backgrounds/Bg4");
    ExpectMarkedAlone(player, "Avatars/Avatar3");
    EXPECT_EQ(player.On<Text>(kSettings + "FpsSwitch/Status").text, "выкл");
    EXPECT_EQ(player.game.log().Count(engine::LogLevel::Error), 0u);
}

// A browser's copies of the save, as the page would answer: `asked` counts the downloads and
// the file pickers opened.
class BrowserCopies final : public SaveKeeping {
public:
    // The counter belongs to the test and is held by reference, because the game takes ownership
    // of this object. The counter must outlive the game.
    BrowserCopies(bool keptForGood, int& asked) : keptForGood_(keptForGood), asked_(asked) {}
    bool Offered() const override { return true; }
    bool KeptForGood() const override { return keptForGood_; }
    // Download and Load share one counter, so one tap on each gives 2.
    void Download() override { ++asked_; }
    void Load() override { ++asked_; }

private:
    bool keptForGood_;
    int& asked_;
};

TEST(ShellRoad, TheSaveCopiesPanelShowsWhereOfferedAndTellsWhetherTheBrowserKeepsTheSave) {
    {
        Player desktop;
        ASSERT_TRUE(desktop.WaitForLoading());
        desktop.Tap("Canvas/NavBar/Menu");
        desktop.Tap("Canvas/Center/Menu/Card/Settings");
        EXPECT_FALSE(desktop.Shown(kSettings + "Save"));  // the commands carry it there
    }
    const std::string panel = "Canvas/Center/SettingsPage/SaveCard/Card/";
    struct Case {
        SystemLanguageKind device;
        bool keptForGood;
        const char* status;
    };
    for (const Case& c : {
             Case{
                 SystemLanguageKind::Other, true,
                 "Your browser has promised to keep this save: it will not clear it when its disk runs low."},
             Case{
                 SystemLanguageKind::Other, false,
                 "Your browser may clear this save when its disk runs low: download a copy to keep it safe."},
             Case{SystemLanguageKind::Russian, false,
                  "Браузер может стереть это сохранение, если на диске станет мало места: скачайте копию."},
         }) {
        // Declared before the player so that it is destroyed after it: the BrowserCopies inside
        // the game refers to this variable.
        int asked = 0;
        Player player(c.device, std::make_unique<BrowserCopies>(c.keptForGood, asked));
        ASSERT_TRUE(player.WaitForLoading());
        player.Tap("Canvas/NavBar/Menu");
        player.Tap("Canvas/Center/Menu/Card/Settings");
        player.Tap(kSettings + "Save");
        ASSERT_TRUE(player.Shown(panel + "Status"));
        EXPECT_EQ(player.On<Text>(panel + "Status").text, c.status);
        player.Tap(panel + "Download");
        player.Tap(panel + "Load");
        EXPECT_EQ(asked, 2);
        // Back closes only the panel; the settings page with its Save button is still there
        // underneath.
        player.Tap(panel + "Back");
        EXPECT_FALSE(player.Shown(panel + "Status"));
        EXPECT_TRUE(player.Shown(kSettings + "Save"));
    }
}

// Every sound source the settings reach, the music last.
std::vector<float> Volumes(Player& player) {
    // A snapshot of the sources' volumes at the moment of the call, in the order of the settings'
    // own list. Putting the music last lets the tests read it with back() and compare whole
    // vectors by position.
    std::vector<float> volumes;
    for (const ComponentRef<AudioSource>& source : player.On<SettingsGames>("Settings").soundAudioSource)
        volumes.push_back(source->volume);
    volumes.push_back(player.On<AudioSource>("Settings").volume);
    return volumes;
}

TEST(ShellRoad, TheSoundSwitchSilencesEverySoundAndTheMusicAndKeepsTheVolumes) {
    Player player;
    ASSERT_TRUE(player.WaitForLoading());
    player.Tap("Canvas/NavBar/Menu");
    player.Tap("Canvas/Center/Menu/Card/Settings");
    const std::string status = kSettings + "SoundSwitch/Status";
    EXPECT_EQ(player.On<Text>(status).text, "on");
    const std::vector<float> asShipped = Volumes(player);
    // Four sounds and the music. The vectors of five values below rely on this count.
    ASSERT_EQ(asShipped.size(), 5u);
    EXPECT_FLOAT_EQ(asShipped.back(), 0.6f);  // the music's own, never stored

    // Off, then on again: nothing stored, so the shipped volumes come back.
    player.Tap(kSettings + "SoundSwitch");
    EXPECT_EQ(player.On<Text>(status).text, "off");
    EXPECT_EQ(Volumes(player), std::vector<float>(5, 0.0f));
    // The switch silences the source without moving the slider: the slider stands at 1 while the
    // music plays at 0, and the shipped music volume was 0.6. The slider's position is thus no
    // reading of the source's volume.
    EXPECT_FLOAT_EQ(player.On<Slider>(kSettings + "MusicSlider").value, 1);
    player.Tap(kSettings + "SoundSwitch");
    EXPECT_EQ(Volumes(player), asShipped);

    // A volume set while the sound is off is kept for later and silent now, across a restart.
    player.Tap(kSettings + "SoundSwitch");
    Slider& sound = player.On<Slider>(kSettings + "SoundSlider");
    sound.value = 0.5f;
    player.On<Slider>(kSettings + "MusicSlider").value = 0.25f;
    // This release stores 0.5 and 0.25 while the sources have to stay at 0.
    player.game.world->Invoke(sound.onRelease, sound.gameObject());
    EXPECT_EQ(Volumes(player), std::vector<float>(5, 0.0f));
    // Changing the language must relabel the switch without turning the sound back on.
    player.Tap(kSettings + "Languages/RU");
    EXPECT_EQ(player.On<Text>(status).text, "выкл");
    player.Restart();
    // Checked one frame after the restart, with the loading screen still up, so the stored switch
    // has to act from the start and not only once the settings page opens.
    EXPECT_EQ(Volumes(player), std::vector<float>(5, 0.0f));
    ASSERT_TRUE(player.WaitForLoading());
    player.Tap("Canvas/NavBar/Menu");
    player.Tap("Canvas/Center/Menu/Card/Settings");
    EXPECT_EQ(player.On<Text>(status).text, "выкл");
    EXPECT_FLOAT_EQ(player.On<Slider>(kSettings + "SoundSlider").value, 0.5f);
    player.Tap(kSettings + "SoundSwitch");
    EXPECT_EQ(player.On<Text>(status).text, "вкл");
    // The one sound slider sets all four sound sources to 0.5, whatever their shipped volumes
    // were, and the music gets its own 0.25 in last place.
    EXPECT_EQ(Volumes(player), (std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f, 0.25f}));
    EXPECT_EQ(player.game.log().Count(engine::LogLevel::Error), 0u);
}

// The pacing lets the house advert through at the 34th request, then at every 30th.
void RequestAdvertsUntilTheHouseAdvert(Player& player) {
    Advertising& pacing = player.On<Advertising>("Adverts");
    // The limit of 40 covers the first wait of 34 requests as well as the later ones of 30. The
    // loop stops at the request that brings the advert up and makes none if it is already showing.
    // Reaching the limit is not reported here, so the caller has to check that the advert is
    // shown.
    for (int request = 0; request < 40 && !player.Shown("Canvas/HouseAd"); ++request) pacing.advertisingBox();
}

TEST(ShellRoad, TheHouseAdvertShowsTheGamesOwnPagesInTurnAndLeadsToThem) {
    struct Page {
        const char* picture;
        const char* title;
        const char* pageTitle;
    };
    // Three pages take turns, and the fourth row repeats the first to prove that the turn wraps
    // round. The title is the name on the advert's card, while pageTitle is what the game's title
    // bar reads after Open.
    const Page english[] = {{"ui/house/album_en", "The collection album", "ALBUM"},
                            {"ui/house/statistics_en", "Statistics", "STATISTICS"},
                            {"ui/house/games_en", "Mini-games", "MINI-GAMES"},
                            {"ui/house/album_en", "The collection album", "ALBUM"}};
    Player player;
    ASSERT_TRUE(player.WaitForLoading());
    for (const Page& page : english) {
        SCOPED_TRACE(page.title);
        RequestAdvertsUntilTheHouseAdvert(player);
        ASSERT_TRUE(player.Shown("Canvas/HouseAd"));
        EXPECT_EQ(player.On<Image>("Canvas/HouseAd/Card/Screen").sprite.name, page.picture);
        EXPECT_EQ(player.On<Text>("Canvas/HouseAd/Card/Name").text, page.title);
        EXPECT_FALSE(player.On<Text>("Canvas/HouseAd/Card/Pitch").text.empty());
        player.Tap("Canvas/HouseAd/Card/Open");
        EXPECT_FALSE(player.Shown("Canvas/HouseAd"));
        EXPECT_EQ(player.On<Text>("Canvas/Title").text, page.pageTitle);
    }

    // A second game with its own data, so its turn begins at the album again, this time with the
    // Russian picture and texts.
    Player russian(SystemLanguageKind::Russian);
    ASSERT_TRUE(russian.WaitForLoading());
    RequestAdvertsUntilTheHouseAdvert(russian);
    EXPECT_EQ(russian.On<Image>("Canvas/HouseAd/Card/Screen").sprite.name, "ui/house/album_ru");
    EXPECT_EQ(russian.On<Text>("Canvas/HouseAd/Card/Name").text, "Альбом коллекции");
    EXPECT_EQ(russian.On<Text>("Canvas/HouseAd/Card/Open/Label").text, "ПОКАЗАТЬ");
    russian.Tap("Canvas/HouseAd/Close");
    EXPECT_FALSE(russian.Shown("Canvas/HouseAd"));
    EXPECT_EQ(russian.game.log().Count(engine::LogLevel::Error), 0u);
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a script of tests/fixtures/e2e on the built game with the player's data in `dataDir`.
Finished RunScript(const std::string& dataDir, const std::string& script) {
    return RunGame("--headless --verbose --data-dir '" + dataDir + "' --script '" + script + "'");
}

TEST(ShellRoad, APromoCodeIsRedeemedOnceAndRefusedAfterARestart) {
    TempDir dir;
    const Finished first = RunScript(dir.str(), kScripts + "promo_redeem.txt");
    EXPECT_EQ(first.exitCode, 0) << first.output;
    const Finished second = RunScript(dir.str(), kScripts + "promo_again.txt");
    EXPECT_EQ(second.exitCode, 0) << second.output;
}

TEST(ShellRoad, ARewardedAdvertWatchedToTheEndPaysOnTheBalance) {
    TempDir dir;
    const Finished run = RunScript(dir.str(), kScripts + "rewarded_advert.txt");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Both messages must appear in the same run: the script has one advert skipped and another
    // watched to its end. The exit code alone would not show that both ways were taken.
    EXPECT_NE(run.output.find("Video was skipped - Do NOT reward the player"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("The ad was successfully shown."), std::string::npos) << run.output;
    // Without adverts on the device the offer still asks, and the runner has an answer.
    const Finished off = RunGame("--headless --verbose --no-ads --data-dir '" + dir.str() +
                                 "/off' --script '" + kScripts + "rewarded_advert.txt'");
    EXPECT_EQ(off.exitCode, 0) << off.output;
    EXPECT_EQ(off.output.find("lootline-local"), std::string::npos) << off.output;
}

TEST(ShellRoad, TheRatePromptIsRatedAndGoneAfterARestart) {
    TempDir dir;
    std::string script = ReadFile(kScripts + "rate_prompt.txt");
    // The inner find gives the position to search from, so only the first STORE_PAGE after "expect
    // opened" is replaced, with the address this build uses; earlier ones stay as they are. If
    // either text is missing from the fixture, the position is npos and replace throws
    // std::out_of_range.
    script.replace(script.find("STORE_PAGE", script.find("expect opened")), std::string("STORE_PAGE").size(),
                   engine::OutsideAddresses::OfThisBuild().storePage);
    const std::string file = dir.str() + "/rate_prompt.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the game opens it. The script lies beside the "/player" data directory, not
    // inside it.
    std::ofstream(file) << script;
    const Finished rated = RunScript(dir.str() + "/player", file);
    EXPECT_EQ(rated.exitCode, 0) << rated.output;
    // The same "/player" directory as the run before, so the rating given there is already in the
    // save.
    const Finished after = RunScript(dir.str() + "/player", kScripts + "rate_prompt_gone.txt");
    EXPECT_EQ(after.exitCode, 0) << after.output;
}

}  // namespace
}  // namespace lootline::testing
