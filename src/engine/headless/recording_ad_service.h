#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/services.h"

namespace lootline::engine {

// The advertising service of runs without a window: shows nothing, records every request,
// and keeps a rewarded video pending until a test or a script answers it.
class RecordingAdService final : public AdBackend {
public:
    explicit RecordingAdService(bool supported) : supported_(supported) {}

    bool IsSupported() const override { return supported_; }
    void Initialize(const std::string& gameId, bool testMode) override {
        initialized_ = gameId;
        testMode_ = testMode;
    }
    void Show(const std::string& placement) override { requests_.push_back(placement); }
    void Show(const std::string& placement, std::function<void(ShowResult)> done) override {
        requests_.push_back(placement);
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
    // The placements asked for, in order, rewarded ones included.
    const std::vector<std::string>& requests() const { return requests_; }
    const std::optional<std::string>& initialized() const { return initialized_; }
    bool testMode() const { return testMode_; }

private:
    bool supported_;
    std::optional<std::string> initialized_;
    bool testMode_ = false;
    std::vector<std::string> requests_;
    std::function<void(ShowResult)> pending_;
};

}  // namespace lootline::engine
