#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"
#include "platform/types.h"

namespace lootline {

// A house advert: the game's own advert for another of its pages. Only the panel is used by
// the game; the rest is the panel's content, for the designer.
struct MyAds {
    static constexpr std::string_view kTypeName = "MyAds";
    template <class D>
    static void Describe(D& d) {
        d.Field("panelMyAds", &MyAds::panelMyAds)
            .Field("nameGames", &MyAds::nameGames)
            .Field("scrin", &MyAds::scrin)
            .Field("url", &MyAds::url)
            .Field("rate", &MyAds::rate);
    }

    ObjectRef panelMyAds;
    std::string nameGames;
    std::vector<Sprite> scrin;
    std::string url;
    float rate = 0;
};

}  // namespace lootline
