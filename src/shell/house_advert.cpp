/*
 * Shows its pages in turn, one per showing, and Open goes to the one on display.
 */
#include "shell/house_advert.h"

#include "game_common/language_rule.h"
#include "game_common/scene_lookup.h"
#include "platform/platform.h"

namespace lootline {

void HouseAdvert::OnEnable() {
    if (pages.empty()) throw SceneError("HouseAdvert on '" + gameObject().name() + "': pages is empty");
    // With 3 pages, counts 0, 1, 2, 3 give pages 0, 1, 2, 0; the check above keeps the divisor
    // from being 0.
    shown_ = showings_++ % pages.size();
    const HouseAdvertPage& shown = pages[shown_];
    const bool russian = IsRussian(platform().prefs);
    Required(picture, "picture").sprite = russian ? shown.pictureRU : shown.pictureEN;
    Required(title, "title").text = russian ? shown.titleRU : shown.titleEN;
    Required(pitch, "pitch").text = russian ? shown.pitchRU : shown.pitchEN;
}

void HouseAdvert::Open() {
    gameObject().SetActive(false);
    Required(categories, "categories").ActiveCategories(pages.at(shown_).page);
}

}  // namespace lootline
