#pragma once

#include <string>
#include <vector>

#include "platform/url_opener.h"

namespace lootline::engine {

// A device without a browser: opens nothing and remembers each address asked for.
class RecordingUrlOpener final : public UrlOpener {
public:
    void Open(const std::string& url) override { opened_.push_back(url); }
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace lootline::engine
