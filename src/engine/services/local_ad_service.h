#pragma once

#include <string>

#include "engine/node.h"
#include "engine/services.h"

namespace lootline::engine {

// The game's own advertising service. There is no advert network, so it shows adverts of its
// own making over the game, in the language of the device: a placement is a full-screen house
// advert for the game's community page, which the player closes; a rewarded placement is an
// advert with a countdown and a skip control, reporting finished when the countdown has run
// out, skipped when skipped, and failed when it cannot show (another advert is on screen, or
// adverts are off).
class LocalAdService final : public AdBackend {
public:
    static constexpr float kRewardedSeconds = 5;

    explicit LocalAdService(bool supported, float rewardedSeconds = kRewardedSeconds)
        : supported_(supported), rewardedSeconds_(rewardedSeconds) {}

    bool IsSupported() const override { return supported_; }
    void Initialize(const std::string& gameId, bool testMode) override;
    void Show(const std::string& placement) override;
    void Show(const std::string& placement, std::function<void(ShowResult)> done) override;
    void Attach(World& world) override { world_ = &world; }
    bool IsShowing() const override { return showing() != nullptr; }

    // The advert on screen now, or null.
    Object* showing() const;

private:
    bool CanShow() const;
    Node& Build(bool rewarded);

    bool supported_;
    float rewardedSeconds_;
    World* world_ = nullptr;
    ObjectRef screen_;
};

}  // namespace lootline::engine
