#pragma once

#include <string>

#include "platform/url_opener.h"

namespace lootline::engine {

// The addresses of the pages outside the game, as this build was configured with them
// (the CMake cache variables LOOTLINE_COMMUNITY_URL, LOOTLINE_OTHER_GAME_URL and
// LOOTLINE_STORE_URL). An empty address means the build has none.
struct OutsideAddresses {
    std::string communityPage;
    std::string otherGamePage;
    std::string storePage;

    const std::string& Of(OutsidePage page) const;

    static OutsideAddresses OfThisBuild();
};

// Whether this build offers adverts at all (the CMake option LOOTLINE_ADS).
bool AdsInThisBuild();

}  // namespace lootline::engine
