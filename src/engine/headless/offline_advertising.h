/*
 * Drops every request, but the Show with a callback calls it with Failed before returning, so a
 * caller waiting for an answer gets one.
 */
#pragma once

#include "platform/ad_service.h"

namespace lootline::engine {

// A device without an advertising service.
class OfflineAdvertising final : public AdService {
public:
    bool IsSupported() const override { return false; }
    void Initialize(const std::string&, bool) override {}
    void Show(const std::string&) override {}
    void Show(const std::string&, std::function<void(ShowResult)> done) override { done(ShowResult::Failed); }
};

}  // namespace lootline::engine
