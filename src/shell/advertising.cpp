#include "shell/advertising.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "game_common/language_rule.h"
#include "game_common/notice_board.h"
#include "game_common/sale_text.h"
#include "game_common/scene_lookup.h"
#include "game_common/toast_board.h"
#include "game_common/well_known.h"
#include "platform/frame_time.h"
#include "platform/ledger.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/url_opener.h"
#include "player_data/coins.h"
#include "player_data/language.h"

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
constexpr double kHour = 3600;

// "4:05": minutes and seconds, rounded up so that 0:00 is never shown while still waiting.
std::string Clock(float seconds) {
    const auto whole = static_cast<std::int32_t>(std::ceil(seconds));
    const std::int32_t s = whole % 60;
    return std::to_string(whole / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

}  // namespace

void Advertising::Start() {
    AdService& service = platform().ads;
    if (!service.IsSupported()) return;
    service.Initialize(gameId, false);
    platform().log.Info(gameId);
}

void Advertising::Update() {
    played_ += platform().time.DeltaTime();
    std::erase_if(paidAt_, [&](double at) { return played_ - at >= kHour; });
    ShowWait();
}

float Advertising::RewardedWait() const {
    if (rewardedPerHour <= 0 || paidAt_.size() < static_cast<std::size_t>(rewardedPerHour)) return 0;
    const double freed = paidAt_[paidAt_.size() - static_cast<std::size_t>(rewardedPerHour)] + kHour;
    return static_cast<float>(std::max(0.0, freed - played_));
}

// The label's own text comes back from its Language once the wait is over.
void Advertising::ShowWait() {
    Text* label = rewardedLabel.get();
    if (!label) return;
    const float wait = RewardedWait();
    if (wait > 0) {
        label->text = ByLanguage(platform().prefs, "ЕЩЁ ЧЕРЕЗ ", "NEXT IN ") + Clock(wait);
        waitShown_ = true;
    } else if (waitShown_) {
        if (Language* own = label->GetComponent<Language>()) own->LanguageChanged();
        waitShown_ = false;
    }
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
    if (const float wait = RewardedWait(); wait > 0) {
        return ToastBoard::Post(platform(), "Следующая реклама с наградой — через " + Clock(wait),
                                "The next rewarded advert is ready in " + Clock(wait));
    }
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
        case ShowResult::Failed:
            platform().log.Error("Video failed to show");
            ToastBoard::Post(platform(), "Реклама не показалась — награды нет",
                             "No advert could be shown: no reward");
            break;
        case ShowResult::Skipped:
            platform().log.Warning("Video was skipped - Do NOT reward the player");
            ToastBoard::Post(platform(), "Реклама закрыта до конца — награды нет",
                             "Advert closed before its end: no reward");
            break;
        case ShowResult::Finished: {
            platform().log.Info("The ad was successfully shown.");
            // The answer comes from the advert service, outside any call of the game's: a reward
            // that could not be kept is told here, and does not count against the hour's adverts.
            try {
                OnCamera<Coins>(platform()).Commit(kRewardedCoins, RewardWrite());
            } catch (const std::runtime_error& e) {
                platform().log.Error(std::string("the advert's reward was not kept: ") + e.what());
                NoticeBoard::PostWriteFailure(platform());
                break;
            }
            paidAt_.push_back(played_);
            const std::string paid = "+" + PriceText(kRewardedCoins);
            ToastBoard::Post(platform(), paid + " за просмотр рекламы", paid + " for watching the advert");
            break;
        }
    }
}

void Advertising::VkGroups() { platform().urls.Open(OutsidePage::CommunityPage); }

void Advertising::GoGoogle() { platform().urls.Open(OutsidePage::OtherGamePage); }

void Advertising::ShowMyAds() {
    if (myAds.empty()) throw SceneError("myAds has no house advert");
    Required(myAds.front().panelMyAds, "myAds[0].panelMyAds").SetActive(true);
}

}  // namespace lootline
