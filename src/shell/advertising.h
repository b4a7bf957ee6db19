#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ad_service.h"
#include "platform/scene.h"
#include "platform/widgets.h"
#include "shell/my_ads.h"

namespace lootline {

// Adverts: one in every `numberToAdvertising` requests that the game's controls make, every
// tenth of them the game's own house advert; rewarded videos that pay 5000 coins, at most
// `rewardedPerHour` in any hour of play (0: no limit), the offer's label saying when the next
// is ready; and the links to the maker's community page and to the other game's store page.
class Advertising : public Component {
public:
    static constexpr std::string_view kTypeName = "Advertising";
    template <class D>
    static void Describe(D& d) {
        d.Field("numberToAdvertising", &Advertising::numberToAdvertising)
            .Field("gameId", &Advertising::gameId)
            .Field("myAds", &Advertising::myAds)
            .Field("rewardedPerHour", &Advertising::rewardedPerHour)
            .Field("rewardedLabel", &Advertising::rewardedLabel)
            .Operation("advertisingBox", &Advertising::advertisingBox)
            .Operation("ShowRewardedVideo", &Advertising::ShowRewardedVideo)
            .Operation("VkGroups", &Advertising::VkGroups)
            .Operation("GoGoogle", &Advertising::GoGoogle);
    }

    std::int32_t numberToAdvertising = 3;
    std::string gameId;
    std::vector<MyAds> myAds;
    std::int32_t rewardedPerHour = 0;
    // The offer's label: its own text while a video is ready, the wait otherwise.
    ComponentRef<Text> rewardedLabel;

    // Run-time: requests since the last advert; a rewarded video is waiting for its result;
    // adverts since the last house advert.
    std::int32_t ads = 0;
    bool adsX = false;
    std::int32_t myAdsShow = 0;

    void Start() override;
    void Update() override;

    void advertisingBox();
    void ShowRewardedVideo();
    // The service's answer to the rewarded video that is pending.
    void HandleShowResult(ShowResult result);
    void VkGroups();
    void GoGoogle();

    // Seconds of play until the next rewarded video may be asked for; 0 when it may now.
    float RewardedWait() const;

private:
    void ShowMyAds();
    void Answer(std::uint64_t request, ShowResult result);

    void ShowWait();

    // Numbers the rewarded requests, so that only the answer to the latest one counts.
    std::uint64_t rewardedRequests_ = 0;
    // Seconds of play in this run, and when each video of the last hour paid: a double, which
    // keeps a frame's sixtieth of a second after days of play.
    double played_ = 0;
    std::vector<double> paidAt_;
    bool waitShown_ = false;
};

}  // namespace lootline
