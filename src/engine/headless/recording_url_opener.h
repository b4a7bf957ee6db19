#pragma once

#include <string>
#include <vector>

#include "engine/services/page_opener.h"

namespace lootline::engine {

// A device without a browser: opens nothing and remembers each address it would have
// opened, after the same checks as the window's opener.
class RecordingUrlOpener final : public PageOpener {
public:
    explicit RecordingUrlOpener(OutsideAddresses addresses = OutsideAddresses::OfThisBuild())
        : PageOpener(std::move(addresses)) {}

    const std::vector<std::string>& opened() const { return opened_; }

private:
    void Launch(const std::string& url) override { opened_.push_back(url); }

    std::vector<std::string> opened_;
};

}  // namespace lootline::engine
