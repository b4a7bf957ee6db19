#pragma once

#include <string>
#include <string_view>

namespace lootline {

// The pages outside the game that it links to. Their addresses are settings of the build.
enum class OutsidePage { CommunityPage, OtherGamePage, StorePage };

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // Opens a web or app-store address outside the game. Only http and https addresses are
    // opened; any other is refused and logged.
    virtual void Open(const std::string& url) = 0;

    // Opens the page at the address this build gives it; a build without one logs that and
    // opens nothing.
    virtual void Open(OutsidePage page) = 0;
};

}  // namespace lootline
