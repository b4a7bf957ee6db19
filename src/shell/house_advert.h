#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"
#include "platform/types.h"
#include "platform/widgets.h"
#include "shell/swich_categories.h"

namespace lootline {

// One page of the game that the house advert shows: its picture (drawn from the game itself by
// scripts/make-images) and its words in each language, and its place in the page list.
struct HouseAdvertPage {
    static constexpr std::string_view kTypeName = "HouseAdvertPage";
    template <class D>
    static void Describe(D& d) {
        d.Field("page", &HouseAdvertPage::page)
            .Field("pictureRU", &HouseAdvertPage::pictureRU)
            .Field("pictureEN", &HouseAdvertPage::pictureEN)
            .Field("titleRU", &HouseAdvertPage::titleRU)
            .Field("titleEN", &HouseAdvertPage::titleEN)
            .Field("pitchRU", &HouseAdvertPage::pitchRU)
            .Field("pitchEN", &HouseAdvertPage::pitchEN);
    }

    std::int32_t page = 0;
    Sprite pictureRU;
    Sprite pictureEN;
    std::string titleRU;
    std::string titleEN;
    std::string pitchRU;
    std::string pitchEN;
};

// The house advert, the game's own: each time it shows, the next of the game's pages in
// `pages`, in the player's language; its button goes to that page.
class HouseAdvert : public Component {
public:
    static constexpr std::string_view kTypeName = "HouseAdvert";
    template <class D>
    static void Describe(D& d) {
        d.Field("pages", &HouseAdvert::pages)
            .Field("picture", &HouseAdvert::picture)
            .Field("title", &HouseAdvert::title)
            .Field("pitch", &HouseAdvert::pitch)
            .Field("categories", &HouseAdvert::categories)
            .Operation("Open", &HouseAdvert::Open);
    }

    std::vector<HouseAdvertPage> pages;
    ComponentRef<Image> picture;
    ComponentRef<Text> title;
    ComponentRef<Text> pitch;
    ComponentRef<SwichCategories> categories;

    void OnEnable() override;
    // Closes the advert on the page it showed.
    void Open();

private:
    // The page shown, and the next to show; a count of showings in this run.
    std::size_t shown_ = 0;
    std::size_t showings_ = 0;
};

}  // namespace lootline
