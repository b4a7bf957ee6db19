#include "shell/advertising.h"

#include "game_common/scene_lookup.h"
#include "game_common/well_known.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/url_opener.h"
#include "player_data/coins.h"

namespace lootline {
namespace {

constexpr std::int32_t kRewardedCoins = 5000;
// The advert count at which a house advert comes instead of the service's.
constexpr std::int32_t kHouseAdvertAt = 10;

}  // namespace

void Advertising::Start() {
    AdService& service = platform().ads;
    if (!service.IsSupported()) return;
    service.Initialize(gameId, false);
    platform().log.Info(gameId);
}

// The counts are compared for equality, as designed: a period of 0 gives one advert at the
// first request and none after.
void Advertising::advertisingBox() {
    if (ads != numberToAdvertising) {
        ++ads;
        return;
    }
    if (myAdsShow == kHouseAdvertAt) {
        ShowMyAds();
        myAdsShow = 1;
    } else {
        platform().ads.Show("video");
        ++myAdsShow;
    }
    ads = 1;
}

// NOTE: pending is set before the request, not after it: a service that cannot show answers
// at once, inside Show, and that answer must find its request pending or the offer would be
// stuck for the rest of the run.
void Advertising::ShowRewardedVideo() {
    if (adsX) return;
    adsX = true;
    const std::uint64_t request = ++rewardedRequests_;
    platform().ads.Show("rewardedVideo", [self = RefOf(*this), request](ShowResult result) {
        if (Advertising* advertising = self.get()) advertising->Answer(request, result);
    });
}

void Advertising::Answer(std::uint64_t request, ShowResult result) {
    if (request != rewardedRequests_) {
        platform().log.Warning("an answer to an earlier rewarded video came late; nothing is paid");
        return;
    }
    HandleShowResult(result);
}

// Only the answer to a pending request counts, and only once: a service that reports twice,
// or unasked, pays nothing.
void Advertising::HandleShowResult(ShowResult result) {
    if (!adsX) {
        platform().log.Warning("a rewarded video result came with no video pending; nothing is paid");
        return;
    }
    adsX = false;
    switch (result) {
        case ShowResult::Failed: platform().log.Error("Video failed to show"); break;
        case ShowResult::Skipped:
            platform().log.Warning("Video was skipped - Do NOT reward the player");
            break;
        case ShowResult::Finished:
            platform().log.Info("The ad was successfully shown.");
            OnCamera<Coins>(platform()).AddCoins(kRewardedCoins);
            break;
    }
}

void Advertising::VkGroups() { platform().urls.Open(OutsidePage::CommunityPage); }

void Advertising::GoGoogle() { platform().urls.Open(OutsidePage::OtherGamePage); }

void Advertising::ShowMyAds() {
    if (myAds.empty()) throw SceneError("myAds has no house advert");
    Required(myAds.front().panelMyAds, "myAds[0].panelMyAds").SetActive(true);
}

}  // namespace lootline
