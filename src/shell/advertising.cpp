#include "shell/advertising.h"

#include <stdexcept>
#include <string>

#include "game_common/notice_board.h"
#include "game_common/scene_lookup.h"
#include "game_common/well_known.h"
#include "platform/ledger.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/url_opener.h"
#include "player_data/coins.h"

namespace lootline {
namespace {

constexpr std::int32_t kRewardedCoins = 5000;

// The reward's row names what paid it.
LedgerWrite RewardWrite() {
    LedgerWrite write;
    write.rows.push_back(Coins::Row(StoredName(LedgerAction::AdvertReward)));
    return write;
}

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
            // The answer comes from the advert service, outside any call of the game's: a reward
            // that could not be kept is told here.
            try {
                OnCamera<Coins>(platform()).Commit(kRewardedCoins, RewardWrite());
            } catch (const std::runtime_error& e) {
                platform().log.Error(std::string("the advert's reward was not kept: ") + e.what());
                NoticeBoard::PostWriteFailure(platform());
            }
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
