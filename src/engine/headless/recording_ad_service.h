#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/services.h"

namespace lootline::engine {

// The advertising service of runs without a window: shows nothing, counts the requests of each
// placement, and keeps a rewarded video pending until a test or a script answers it. A count,
// not a list: a long headless run asks for an advert every few openings.
class RecordingAdService final : public AdBackend {
public:
    explicit RecordingAdService(bool supported) : supported_(supported) {}

    bool IsSupported() const override { return supported_; }
    void Initialize(const std::string& gameId, bool testMode) override {
        initialized_ = gameId;
        testMode_ = testMode;
    }
    void Show(const std::string& placement) override { ++requests_[placement]; }
    void Show(const std::string& placement, std::function<void(ShowResult)> done) override {
        ++requests_[placement];
        pending_ = std::move(done);
    }
    void Attach(World&) override {}
    bool IsShowing() const override { return pending(); }

    // Answers the pending rewarded video, as the player watching it would; false when none is pending.
    bool Answer(ShowResult result) {
        if (!pending_) return false;
        // Taken out first: the answer may ask for the next video at once.
        auto done = std::move(pending_);
        pending_ = nullptr;
        done(result);
        return true;
    }

    bool pending() const { return static_cast<bool>(pending_); }
    // How many times the placement was asked for, rewarded ones included.
    std::int64_t Requests(const std::string& placement) const {
        const auto found = requests_.find(placement);
        return found == requests_.end() ? 0 : found->second;
    }
    const std::optional<std::string>& initialized() const { return initialized_; }
    bool testMode() const { return testMode_; }

private:
    bool supported_;
    std::optional<std::string> initialized_;
    bool testMode_ = false;
    std::map<std::string, std::int64_t, std::less<>> requests_;
    std::function<void(ShowResult)> pending_;
};

}  // namespace lootline::engine
