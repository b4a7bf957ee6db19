#pragma once

#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/url_opener.h"

namespace lootline::engine {

// Opens nothing: writes the address to the log and remembers it.
class LoggedUrlOpener final : public UrlOpener {
public:
    explicit LoggedUrlOpener(Log& log) : log_(log) {}

    void Open(const std::string& url) override {
        log_.Info("open url: " + url);
        opened_.push_back(url);
    }
    const std::vector<std::string>& opened() const { return opened_; }

private:
    Log& log_;
    std::vector<std::string> opened_;
};

}  // namespace lootline::engine
