/*
 * Switches between category pages and keeps the title in step. Both ActiveCategories and
 * LastCategories end in ShowPage, which records the titled page so that a language change can
 * rewrite its name. ActiveCategories also remembers the page it hid, which LastCategories reads.
 */
#include "shell/swich_categories.h"

#include <stdexcept>
#include <string>

#include "game_common/language_rule.h"
#include "game_common/scene_lookup.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/platform.h"

namespace lootline {

// Opens the first page without the menu animation or the click that ActiveCategories adds.
void SwichCategories::Start() { ShowPage(0); }

void SwichCategories::ActiveCategories(std::int32_t indexCategories) {
    // Refused before any page is hidden, so that a wrong index cannot leave the screen blank.
    if (indexCategories < 0 || static_cast<std::size_t>(indexCategories) >= categories.size() ||
        static_cast<std::size_t>(indexCategories) >= nameCategori.size()) {
        throw std::out_of_range("no category page " + std::to_string(indexCategories));
    }
    const auto requested = static_cast<std::size_t>(indexCategories);
    for (std::size_t i = 0; i < categories.size(); ++i) {
        Object& page = Page(i);
        if (!page.activeSelf()) continue;
        page.SetActive(false);
        // Choosing the page already shown leaves the return page alone. Going from page 2 to page
        // 5 stores 2; choosing 5 again keeps that 2.
        if (i != requested) lastCategories = static_cast<std::int32_t>(i);
    }
    ShowPage(requested);
    CloseMenu();
    ComponentOn<AudioSource>(gameObject()).Play();
}

void SwichCategories::LastCategories() {
    // Pages 4 and 8 are not ones to come back to: from them, back leads to the start page.
    const bool backToStart = lastCategories == 4 || lastCategories == 8;
    ShowPage(backToStart ? 0 : static_cast<std::size_t>(lastCategories));
}

void SwichCategories::CloseMenu() {
    ComponentOn<Animator>(Required(panelMenu, "panelMenu")).Play("CloseMenu");
}

Object& SwichCategories::Page(std::size_t index) const {
    return Required(categories.at(index), "categories[" + std::to_string(index) + "]");
}

void SwichCategories::ShowPage(std::size_t index) {
    // Looked up first, so an index that `categories` lacks throws before the title changes.
    Page(index).SetActive(true);
    titled_ = index;
    ShowTitle();
}

void SwichCategories::ShowTitle() {
    const NameCategories& name = nameCategori.at(titled_);
    Required(barCategoriesName, "barCategoriesName").text =
        ByLanguage(platform().prefs, name.nameCategoriesRU, name.nameCategoriesEN);
}

}  // namespace lootline
