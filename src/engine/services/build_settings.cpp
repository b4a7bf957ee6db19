/*
 * Hands out the page addresses and the advert switch compiled in from the CMake-written include,
 * so changing them takes a new build.
 */
#include "engine/services/build_settings.h"

// Written by CMake from the cache variables.
#include "lootline_build_settings.inc"

namespace lootline::engine {

const std::string& OutsideAddresses::Of(OutsidePage page) const {
    switch (page) {
        case OutsidePage::CommunityPage: return communityPage;
        case OutsidePage::OtherGamePage: return otherGamePage;
        case OutsidePage::StorePage: break;
    }
    return storePage;
}

OutsideAddresses OutsideAddresses::OfThisBuild() {
    // Must follow the order of the struct's fields: all are strings, so a swap would still
    // compile.
    return {kBuildCommunityUrl, kBuildOtherGameUrl, kBuildStoreUrl};
}

bool AdsInThisBuild() { return kBuildAds; }

}  // namespace lootline::engine
