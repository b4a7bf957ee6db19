// The services outside the game: the URL openers' address rule, the local advertising service
// of the window, and the runner steps that stand in for the player watching a rewarded video.

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "../../support/test_game.h"
#include "engine/headless/headless_host.h"
#include "engine/headless/recording_ad_service.h"
#include "engine/headless/recording_url_opener.h"
#include "engine/runner/script_runner.h"
#include "engine/services/advert_screen.h"
#include "engine/services/fixed_clock.h"
#include "engine/services/local_ad_service.h"
#include "engine/services/log_level.h"
#include "platform/widgets.h"

namespace lootline::engine {
namespace {

using testing::TestGame;

// Addresses are opened directly here, so the opener needs no page addresses of its own. What it
// opened is read from its record and what it refused from the game's log.
TEST(UrlOpener, OnlyHttpAndHttpsAddressesLeaveTheGame) {
    TestGame game;
    auto opener = std::make_unique<RecordingUrlOpener>(OutsideAddresses{});
    // Taken before the pointer is handed over: moving a unique_ptr leaves the object where it is,
    // so the reference stays good while the game owns the opener.
    RecordingUrlOpener& urls = *opener;
    game.services.urls = std::move(opener);
    game.Start();
    // The scheme is matched without regard to case, and a query string is no obstacle.
    const std::vector<std::string> opened = {"https://lootline.example/store", "http://example.org/a?b=c&d",
                                             "HTTPS://EXAMPLE.ORG"};
    // Besides other schemes, these cover a scheme with nothing after it, a leading space, which is
    // not trimmed away, a longer scheme that merely begins with http, and the empty string.
    const std::vector<std::string> refused = {"file:///etc/passwd",
                                              "javascript:alert(1)",
                                              "mailto:a@b.c",
                                              "; rm -rf ~",
                                              "https://",
                                              "ftp://example.org",
                                              " https://example.org",
                                              "httpx://example.org",
                                              ""};
    for (const std::string& url : opened) urls.Open(url);
    for (const std::string& url : refused) urls.Open(url);
    // The addresses must come through in order and exactly as given, so the capital letters of the
    // third are kept.
    EXPECT_EQ(urls.opened(), opened);
    // One error for each refusal, the empty address included.
    EXPECT_EQ(game.log().Count(LogLevel::Error), refused.size());
    EXPECT_TRUE(
        game.log().Contains(LogLevel::Error, "refused to open 'file:///etc/passwd': only http and https"));
}

TEST(UrlOpener, AnOutsidePageOpensItsBuildAddressOrOnlyLogsWithoutOne) {
    TestGame game;
    // One page of each kind: the community page has a web address, the other game's page has none,
    // and the store page has one with a scheme that is refused.
    auto opener = std::make_unique<RecordingUrlOpener>(
        OutsideAddresses{"https://example.org/community", "", "mailto:someone@example.org"});
    RecordingUrlOpener& urls = *opener;
    game.services.urls = std::move(opener);
    game.Start();
    urls.Open(OutsidePage::CommunityPage);
    urls.Open(OutsidePage::OtherGamePage);
    urls.Open(OutsidePage::StorePage);
    // Just the first page opens. A missing address is logged as a warning, whereas an address that
    // breaks the rule is an error, like one passed in directly.
    EXPECT_EQ(urls.opened(), std::vector<std::string>{"https://example.org/community"});
    EXPECT_TRUE(
        game.log().Contains(LogLevel::Warning, "no address for the other game's store page; nothing opens"));
    EXPECT_TRUE(game.log().Contains(LogLevel::Error, "refused to open 'mailto:someone@example.org'"));
}

TEST(UrlOpener, TheShippedBuildHasWebAddressesForEveryPage) {
    // Looks at the addresses built into this binary, so a build set up with an empty or non-web
    // address for a page fails here.
    const OutsideAddresses build = OutsideAddresses::OfThisBuild();
    for (const OutsidePage page :
         {OutsidePage::CommunityPage, OutsidePage::OtherGamePage, OutsidePage::StorePage})
        EXPECT_TRUE(PageOpener::IsWebAddress(build.Of(page))) << build.Of(page);
}

// A world whose adverts come from the local service, on fixed 1/60 s frames.
class LocalAdverts {
public:
    // The second argument is the length of a rewarded advert in seconds. The game takes ownership
    // of the service, and ads stays as a plain pointer for the tests.
    explicit LocalAdverts(bool supported = true) {
        auto service = std::make_unique<LocalAdService>(supported, 2.0f);
        ads = service.get();
        game.services.ads = std::move(service);
        game.Start();
        game.Awaken();
        game.Frames(1);
    }
    // The callback holds this, so the object must stay in place until the advert has answered.
    void Rewarded() {
        ads->Show("rewardedVideo", [this](ShowResult result) { results.push_back(result); });
    }
    // Call this only while an advert is on screen: once it has gone, Find returns null and there
    // is no text to read.
    std::string Countdown() { return game.world->Find("Advert/Card/Countdown")->GetComponent<Text>()->text; }
    // The button must exist at this moment, as the result of Find is used unchecked.
    void Press(const std::string& path) {
        game.world->Press(*game.world->Find(path)->GetComponent<Button>());
    }

    TestGame game;
    LocalAdService* ads = nullptr;
    std::vector<ShowResult> results;
};

TEST(LocalAdService, AHouseAdvertCoversTheGameUntilClosed) {
    LocalAdverts world;
    world.ads->Show("video");
    ASSERT_NE(world.ads->showing(), nullptr);
    // The advert is the last of the world's roots, after the game's own.
    EXPECT_EQ(world.game.world->roots().back()->name(), "Advert");
    world.ads->Show("video");  // one at a time
    // 120 frames are two seconds, the length of a rewarded advert. A house advert does not end by
    // itself after that time; it waits for the close button.
    world.game.Frames(120);
    EXPECT_NE(world.ads->showing(), nullptr);
    world.Press("Advert/Close");
    // The service reports nothing showing as soon as the button is pressed, while the advert's
    // node is looked for only after another frame.
    EXPECT_EQ(world.ads->showing(), nullptr);
    world.game.Frames(1);
    EXPECT_EQ(world.game.world->Find("Advert"), nullptr);
}

TEST(LocalAdService, ARewardedAdvertCountsDownAndFinishesOrIsSkipped) {
    LocalAdverts watched;
    watched.Rewarded();
    watched.game.Frames(1);
    EXPECT_EQ(watched.Countdown(), "Reward in 2 s");
    // 60 frames make one second. With the first frame that is 61, so the text has gone from 2 to
    // 1; after the next 60 the two seconds are over and the answer comes.
    watched.game.Frames(60);
    EXPECT_EQ(watched.Countdown(), "Reward in 1 s");
    EXPECT_TRUE(watched.results.empty());
    watched.game.Frames(60);
    EXPECT_EQ(watched.results, std::vector<ShowResult>{ShowResult::Finished});
    EXPECT_EQ(watched.ads->showing(), nullptr);
    // Another second passes to show that the answer is given once.
    watched.game.Frames(60);
    EXPECT_EQ(watched.results.size(), 1u);

    LocalAdverts skipped;
    skipped.Rewarded();
    skipped.game.Frames(30);
    skipped.Press("Advert/Close");
    // No frame has run since the first press, so the button can still be found. The second press
    // must not produce a second answer.
    skipped.Press("Advert/Close");
    // Well past the two seconds: a skipped advert must not report Finished later on.
    skipped.game.Frames(200);
    EXPECT_EQ(skipped.results, std::vector<ShowResult>{ShowResult::Skipped});
}

TEST(LocalAdService, ItFailsWhenAnotherAdvertShowsOrAdvertsAreOff) {
    LocalAdverts busy;
    busy.ads->Show("video");
    // The refusal arrives inside the call itself, with no frame in between, and the caller still
    // gets an answer instead of waiting.
    busy.Rewarded();
    EXPECT_EQ(busy.results, std::vector<ShowResult>{ShowResult::Failed});

    // With adverts off, the rewarded request is answered with Failed, and the plain one, which has
    // no callback, simply shows nothing.
    LocalAdverts off(false);
    EXPECT_FALSE(off.ads->IsSupported());
    off.Rewarded();
    off.ads->Show("video");
    EXPECT_EQ(off.results, std::vector<ShowResult>{ShowResult::Failed});
    EXPECT_EQ(off.ads->showing(), nullptr);
}

TEST(LocalAdService, TheAnswerMayAskForTheNextAdvertAtOnce) {
    LocalAdverts world;
    std::vector<ShowResult> second;
    // The service has to let go of the closed advert before it calls back. If it still counted as
    // showing, the request made inside the callback would be answered with Failed, as in the test
    // above.
    world.ads->Show("rewardedVideo", [&](ShowResult) {
        world.ads->Show("rewardedVideo", [&](ShowResult result) { second.push_back(result); });
    });
    world.game.Frames(1);
    world.Press("Advert/Close");
    EXPECT_NE(world.ads->showing(), nullptr);
    // Empty means the second advert has neither failed nor been answered: it is on screen and
    // waiting.
    EXPECT_TRUE(second.empty());
}

// The runner's advert and address steps, on the headless backend.
class ServiceSteps : public ::testing::Test {
protected:
    // Just the community page gets an address. The ads pointer is borrowed, as the game owns the
    // service.
    ServiceSteps() {
        auto service = std::make_unique<RecordingAdService>(true);
        ads = service.get();
        game.services.ads = std::move(service);
        game.services.urls =
            std::make_unique<RecordingUrlOpener>(OutsideAddresses{"https://example.org/c", "", ""});
        game.Start();
        game.Awaken();
        game.Frames(1);
    }
    // Each run has its own host but shares the game's world, so requests and opened addresses
    // carry over from one script to the next. The name s.txt appears in the messages.
    ScriptOutcome Run(const std::string& text) {
        HeadlessHost host;
        return RunScript(*game.world, host, ParseScript(text, "s.txt"));
    }

    TestGame game;
    RecordingAdService* ads = nullptr;
};

TEST_F(ServiceSteps, AdvertAnswersThePendingRewardedVideo) {
    std::vector<ShowResult> results;
    ads->Show("rewardedVideo", [&](ShowResult r) { results.push_back(r); });
    // A plain video is counted but does not take the place of the pending rewarded one, which the
    // script's last step then answers.
    ads->Show("video");
    EXPECT_TRUE(Run("expect adverts rewardedVideo 1\nexpect adverts video 1\nexpect adverts other 0\nadvert "
                    "skipped\n")
                    .passed());
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Skipped});

    // The earlier script used up the pending request, so there is nothing left to answer. That is
    // a failed step, while the wrong count below is a failed expectation: the two results are kept
    // apart.
    const ScriptOutcome none = Run("advert finished\n");
    EXPECT_EQ(none.result, ScriptOutcome::Result::StepFailed);
    EXPECT_EQ(none.message, "s.txt:1: advert finished: no rewarded video is pending");

    const ScriptOutcome count = Run("expect adverts video 2\n");
    EXPECT_EQ(count.result, ScriptOutcome::Result::ExpectationFailed);
    EXPECT_EQ(count.message, "s.txt:1: expect adverts video: expected 2, found 1");
}

TEST_F(ServiceSteps, ExpectOpenedChecksTheLastAddress) {
    // Nothing has been opened yet, which a script writes as a pair of quotes.
    EXPECT_TRUE(Run("expect opened \"\"\n").passed());
    game.platform().urls.Open(OutsidePage::CommunityPage);
    EXPECT_TRUE(Run("expect opened https://example.org/c\n").passed());
    const ScriptOutcome wrong = Run("expect opened https://example.org/x\n");
    EXPECT_EQ(wrong.message,
              "s.txt:1: expect opened: expected \"https://example.org/x\", found \"https://example.org/c\"");
}

TEST(ServiceStepLines, ParseAndRefuseAsWritten) {
    const Script script =
        ParseScript("advert finished\nadvert failed\nexpect adverts video 3\nexpect opened a b\n", "s");
    ASSERT_EQ(script.lines.size(), 4u);
    EXPECT_EQ(script.lines[0].step, Step(AdvertStep{ShowResult::Finished}));
    EXPECT_EQ(script.lines[1].step, Step(AdvertStep{ShowResult::Failed}));
    EXPECT_EQ(script.lines[2].step, Step(ExpectAdvertsStep{"video", 3}));
    // The address is the whole rest of the line, spaces included.
    EXPECT_EQ(script.lines[3].step, Step(ExpectOpenedStep{"a b"}));
    // The first entry names std::pair and so fixes the type of the list; the others are plain
    // braces. A negative count is refused while parsing, before any script runs.
    for (const auto& [line, message] :
         {std::pair{"advert watched", "s:1: advert: expected finished, skipped or failed, found 'watched'"},
          {"advert", "s:1: advert: missing finished, skipped or failed"},
          {"expect adverts video", "s:1: expect: missing the number of requests"},
          {"expect adverts video -1", "s:1: expect: '-1' is not a number of requests"},
          {"expect opened", "s:1: expect: missing the address (write \"\" for none)"}}) {
        SCOPED_TRACE(line);
        try {
            ParseScript(line, "s");
            ADD_FAILURE() << "accepted";
        } catch (const ScriptError& e) {
            // The whole message is compared, including the script's name and line number, since
            // this is what the script's writer gets to read.
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

}  // namespace
}  // namespace lootline::engine
