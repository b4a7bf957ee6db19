#pragma once

#include <functional>
#include <string_view>

#include "platform/ad_service.h"
#include "platform/scene.h"
#include "platform/widgets.h"

namespace lootline::engine {

// The advert the local advertising service lays over the game: a house advert that the player
// closes, or a rewarded one that counts down and may be skipped. It reports how it ended once,
// then leaves the tree.
class AdvertScreen : public Component {
public:
    static constexpr std::string_view kTypeName = "AdvertScreen";
    template <class D>
    static void Describe(D& d) {
        d.Operation("Close", &AdvertScreen::Close).Operation("Skip", &AdvertScreen::Skip);
    }

    // Rewarded: the seconds left, shown in `countdown` as whole seconds rounded up.
    bool rewarded = false;
    float remaining = 0;
    ComponentRef<Text> countdown;
    bool russian = false;
    std::function<void(ShowResult)> done;

    void Start() override;
    void Update() override;

    void Close();
    void Skip();

private:
    void ShowCountdown();
    void End(ShowResult result);

    bool ended_ = false;
};

}  // namespace lootline::engine
