#pragma once

#include <string>

namespace lootline {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    virtual void Open(const std::string& url) = 0;
};

}  // namespace lootline
