#pragma once

#include "platform/advertising.h"

namespace lootline::engine {

// A device without an advertising service.
class OfflineAdvertising final : public Advertising {
public:
    bool IsSupported() const override { return false; }
    void Initialize(const std::string&, bool) override {}
    void Show(const std::string&) override {}
    void Show(const std::string&, std::function<void(ShowResult)> done) override { done(ShowResult::Failed); }
};

}  // namespace lootline::engine
