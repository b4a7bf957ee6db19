/*
 * Drives the advert and rating components of a launched shell scene and reads back what reached
 * the ad service, the link opener, the preferences and the log. The pacing tests call the advert
 * box in a loop and note which calls led to a request or to the house advert. The rewarded tests
 * ask for a video and then supply the answer themselves, through the recording service or through
 * a fake that keeps the callbacks. The prompt tests move a clock of fixed frame length instead of
 * waiting. A test that swaps a service does so before Launch.
 */
#include "shell/advertising.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/log_level.h"
#include "shell/vote_merket.h"
#include "shell_panels.h"

namespace lootline::testing {
namespace {

// A service that keeps every rewarded callback it was given, so that a test can answer late,
// twice, or at once inside the request, as a faulty or a deviceless service would.
class ReplayingAds final : public engine::AdBackend {
public:
    // Makes Show run the callback before it returns, which puts the answer inside the caller's own
    // request.
    bool answerAtOnce = false;
    // One entry per rewarded request, in order, and none is removed: an index stays tied to its
    // request, so a test can call an old one again.
    std::vector<std::function<void(ShowResult)>> callbacks;

    bool IsSupported() const override { return true; }
    void Initialize(const std::string&, bool) override {}
    void Show(const std::string&) override {}
    // The callback is stored before it may run, so a request answered at once is still counted in
    // callbacks.
    void Show(const std::string&, std::function<void(ShowResult)> done) override {
        callbacks.push_back(done);
        if (answerAtOnce) done(ShowResult::Failed);
    }
    void Attach(engine::World&) override {}
    bool IsShowing() const override { return false; }
};

class AdsGame : public ShellPanels {
public:
    // Advertising and VoteMerket sit on the same scene object, "Adverts".
    Advertising& advertising() { return On<Advertising>("Adverts"); }
    VoteMerket& vote() { return On<VoteMerket>("Adverts"); }
    // Reads the recording service, so tests that install ReplayingAds count its callbacks instead.
    // The cast lets the result be compared with unsigned literals such as 1u.
    std::size_t Requests(const std::string& placement) {
        return static_cast<std::size_t>(ads().Requests(placement));
    }
};

// The expected calls fit a count that starts at 0, is compared with the period before it grows,
// and goes back to 1 after an advert. With the scene's period the count reaches 3 after three
// calls, call 4 shows the advert, and two more calls bring it to 3 again for call 7. Ten videos
// come before the first house advert at call 34, then nine before the next at call 64.
TEST(AdvertPacing, AnAdvertEveryPeriodAfterTheFirstAndEveryTenthTheHouseAdvert) {
    AdsGame game;
    game.Launch();
    std::vector<int> videos, houseAdverts;
    for (int call = 1; call <= 64; ++call) {
        const std::size_t before = game.Requests("video");
        // Hidden again before the call, since otherwise a house advert left open by an earlier
        // call would be counted for this one as well.
        game.At("Canvas/HouseAd").SetActive(false);
        game.advertising().advertisingBox();
        if (game.Requests("video") > before) videos.push_back(call);
        if (game.Shown("Canvas/HouseAd")) houseAdverts.push_back(call);
    }
    const std::vector<int> expectedVideos = {4,  7,  10, 13, 16, 19, 22, 25, 28, 31,
                                             37, 40, 43, 46, 49, 52, 55, 58, 61};
    EXPECT_EQ(videos, expectedVideos);
    EXPECT_EQ(houseAdverts, (std::vector<int>{34, 64}));
}

// The period is matched by equality, not by "at least". With 0 the count matches at call 1,
// restarts at 1 and never meets 0 again; with -2 it never matches. With 5 it matches at call 6
// and, restarting from 1, at call 11.
TEST(AdvertPacing, OtherPeriodsFollowTheSameEqualities) {
    const struct {
        std::int32_t period;
        std::vector<int> adverts;  // the calls, of the first 12, that request "video"
    } cases[] = {                  // with a period of 1 the 11th advert, at call 12, is the house advert
                 {1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                 {5, {6, 11}},
                 {0, {1}},
                 {-2, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        AdsGame game;
        game.Launch();
        // Replaces the period that the scene supplies, before the first call is counted.
        game.advertising().numberToAdvertising = c.period;
        std::vector<int> adverts;
        for (int call = 1; call <= 12; ++call) {
            const std::size_t before = game.Requests("video");
            game.advertising().advertisingBox();
            if (game.Requests("video") > before) adverts.push_back(call);
        }
        EXPECT_EQ(adverts, c.adverts);
    }
}

TEST(AdvertPacing, StartInitialisesASupportedServiceOnlyAndTheCountsRestartEachRun) {
    AdsGame game;
    game.Launch();
    EXPECT_EQ(game.ads().initialized(), "fixture-id");
    EXPECT_FALSE(game.ads().testMode());
    EXPECT_TRUE(game.game.log().Contains(engine::LogLevel::Info, "fixture-id"));
    for (int i = 0; i < 5; ++i) game.advertising().advertisingBox();
    // The first run ended two calls short of its next advert, at call 7. Had the count survived
    // the restart, the second of the three calls below would have requested a video.
    game.Restart();
    for (int i = 0; i < 3; ++i) game.advertising().advertisingBox();
    EXPECT_EQ(game.Requests("video"), 0u);

    AdsGame unsupported;
    // Built with false, this recording service reports itself as unsupported, yet it still records
    // requests.
    unsupported.game.services.ads = std::make_unique<engine::RecordingAdService>(false);
    unsupported.Launch();
    EXPECT_FALSE(unsupported.ads().initialized());
    // The requests still go to the service, which shows nothing.
    for (int i = 0; i < 4; ++i) unsupported.advertising().advertisingBox();
    EXPECT_EQ(unsupported.Requests("video"), 1u);
}

// The second press comes while the first request waits and must add none. After the answer a third
// press must reach the service, which shows that a skipped or failed video frees the offer just as
// a finished one does.
TEST(RewardedVideo, OneRequestWhilePendingAndEachResultEndsIt) {
    const struct {
        ShowResult result;
        engine::LogLevel level;
        const char* log;
        std::int32_t paid;
    } cases[] = {
        {ShowResult::Finished, engine::LogLevel::Info, "The ad was successfully shown.", 5000},
        {ShowResult::Skipped, engine::LogLevel::Warning, "Video was skipped - Do NOT reward the player", 0},
        {ShowResult::Failed, engine::LogLevel::Error, "Video failed to show", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        AdsGame game;
        game.Launch();
        game.advertising().ShowRewardedVideo();
        game.advertising().ShowRewardedVideo();
        EXPECT_EQ(game.Requests("rewardedVideo"), 1u);
        EXPECT_TRUE(game.advertising().adsX);
        // An assertion that stops the case, because the checks below mean nothing unless a request
        // was there to be answered.
        ASSERT_TRUE(game.ads().Answer(c.result));
        EXPECT_FALSE(game.advertising().adsX);
        EXPECT_TRUE(game.game.log().Contains(c.level, c.log));
        // The player starts with 100, so a finished video leaves 5100 and the other results leave
        // 100.
        EXPECT_EQ(game.Balance(), 100 + c.paid);
        game.advertising().ShowRewardedVideo();
        EXPECT_EQ(game.Requests("rewardedVideo"), 2u);
    }
}

TEST(RewardedVideo, OnlyTheAnswerToThePendingRequestPaysAndOnlyOnce) {
    AdsGame game;
    auto service = std::make_unique<ReplayingAds>();
    // Taken before the pointer is moved away. The move hands over ownership but not the object
    // itself, so the reference stays valid while the game holds the service.
    ReplayingAds& ads = *service;
    game.game.services.ads = std::move(service);
    game.Launch();

    game.advertising().ShowRewardedVideo();
    ads.callbacks[0](ShowResult::Finished);
    ads.callbacks[0](ShowResult::Finished);  // reported twice
    EXPECT_EQ(game.Balance(), 5100);

    game.advertising().ShowRewardedVideo();
    ads.callbacks[0](ShowResult::Finished);  // the old request answers again while a new one waits
    EXPECT_EQ(game.Balance(), 5100);
    // The stale answer must not end the new request either; if it did, the real answer below would
    // go unpaid.
    EXPECT_TRUE(game.advertising().adsX);
    ads.callbacks[1](ShowResult::Finished);
    EXPECT_EQ(game.Balance(), 10100);

    game.advertising().HandleShowResult(ShowResult::Finished);  // unasked
    EXPECT_EQ(game.Balance(), 10100);
    // One warning for each refused answer: the repeated one, the stale one and the unasked one.
    EXPECT_EQ(game.game.log().Count(engine::LogLevel::Warning), 3u);
}

// Here the result arrives before the request call returns. Code that marked the request as pending
// only afterwards would leave adsX true for good, and the second press would never reach the
// service.
TEST(RewardedVideo, AServiceThatAnswersAtOnceLeavesTheOfferFree) {
    AdsGame game;
    auto service = std::make_unique<ReplayingAds>();
    ReplayingAds& ads = *service;
    ads.answerAtOnce = true;
    game.game.services.ads = std::move(service);
    game.Launch();
    game.advertising().ShowRewardedVideo();
    EXPECT_FALSE(game.advertising().adsX);
    EXPECT_TRUE(game.game.log().Contains(engine::LogLevel::Error, "Video failed to show"));
    game.advertising().ShowRewardedVideo();
    EXPECT_EQ(ads.callbacks.size(), 2u);
}

TEST(OutsidePages, EachControlOpensItsPageOfTheBuild) {
    AdsGame game;
    game.game.services.urls = std::make_unique<engine::RecordingUrlOpener>(
        engine::OutsideAddresses{"https://example.org/group", "https://example.org/other", ""});
    game.Launch();
    game.advertising().VkGroups();
    game.advertising().GoGoogle();
    EXPECT_EQ(game.urls().opened(),
              (std::vector<std::string>{"https://example.org/group", "https://example.org/other"}));
    // No store address in this build: the rate control logs, opens nothing, and still counts as rated.
    game.vote().Vote(2);
    EXPECT_EQ(game.urls().opened().size(), 2u);
    EXPECT_TRUE(game.game.log().Contains(engine::LogLevel::Warning, "no address for the store page"));
    EXPECT_EQ(game.prefs().GetString("Vote"), "true");
}

// The wait is 30 s, and after a close it is counted from the close, not from the moment the prompt
// appeared. The prompt stays open for nine frames first: counted from its appearance, the next
// would come some 20 frames after the close, while the test expects nothing at 29 and the prompt
// at 30.
TEST(RatePrompt, ShowsEveryTimeVoteFromStartOrFromTheLastClose) {
    AdsGame game;
    game.Launch();
    game.clock().SetFrameLength(1.0f);
    game.game.Frames(28);  // 29 s with the first frame's 1/60
    EXPECT_FALSE(game.Shown("Canvas/Vote"));
    game.game.Frames(2);
    EXPECT_TRUE(game.Shown("Canvas/Vote"));
    game.game.Frames(9);
    game.vote().CloseVote();
    EXPECT_FALSE(game.Shown("Canvas/Vote"));
    game.game.Frames(29);
    EXPECT_FALSE(game.Shown("Canvas/Vote"));
    game.game.Frames(1);
    EXPECT_TRUE(game.Shown("Canvas/Vote"));
}

// The 40 s pass the 30 s wait while the video is unanswered. One frame after the answer is enough,
// so a prompt that came due is held back, not dropped or timed afresh.
TEST(RatePrompt, ADuePromptWaitsWhileAnAdvertIsOnScreen) {
    AdsGame game;
    game.Launch();
    game.clock().SetFrameLength(1.0f);
    game.advertising().ShowRewardedVideo();
    game.game.Frames(40);
    EXPECT_FALSE(game.Shown("Canvas/Vote"));
    game.ads().Answer(ShowResult::Skipped);
    game.game.Frames(1);
    EXPECT_TRUE(game.Shown("Canvas/Vote"));
}

TEST(RatePrompt, EitherRateControlOpensTheStoreAndEndsThePromptForGood) {
    for (const std::int32_t x : {1, 2}) {
        SCOPED_TRACE(x);
        AdsGame game;
        game.Launch();
        // Opened by hand, which spares the test the wait for the prompt.
        game.At("Canvas/Vote").SetActive(true);
        game.vote().Vote(x);
        EXPECT_EQ(game.urls().opened(),
                  std::vector<std::string>{engine::OutsideAddresses::OfThisBuild().storePage});
        EXPECT_EQ(game.prefs().GetString("Vote"), "true");
        EXPECT_FALSE(game.vote().enabled());
        // The prompt object is looked for only after a frame has run, so that its removal has
        // taken effect.
        game.game.Frames(1);
        EXPECT_EQ(game.game.world->Find("Canvas/Vote"), nullptr);

        // Nobody votes in this run: the stored "Vote" value alone has to remove the prompt and
        // disable the component.
        game.Restart();
        EXPECT_EQ(game.game.world->Find("Canvas/Vote"), nullptr);
        EXPECT_FALSE(game.vote().enabled());
        // Ten frames of 10 s make 100 s, over three times the prompt's wait. The empty error log
        // shows that nothing tries to open the removed prompt.
        game.clock().SetFrameLength(10.0f);
        game.game.Frames(10);
        EXPECT_EQ(game.game.log().Count(engine::LogLevel::Error), 0u);
    }
}

}  // namespace
}  // namespace lootline::testing
