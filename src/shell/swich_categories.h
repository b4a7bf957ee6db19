#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game_common/follows_language.h"
#include "platform/scene.h"
#include "platform/widgets.h"
#include "shell/name_categories.h"

namespace lootline {

// The category pages under the title bar. Choosing a page hides the others, titles it in the
// current language, closes the menu with its animation and clicks; the back control returns
// to the page that was left.
class SwichCategories : public Component, public FollowsLanguage {
public:
    static constexpr std::string_view kTypeName = "SwichCategories";
    template <class D>
    static void Describe(D& d) {
        d.Field("categories", &SwichCategories::categories)
            .Field("nameCategori", &SwichCategories::nameCategori)
            .Field("barCategoriesName", &SwichCategories::barCategoriesName)
            .Field("panelMenu", &SwichCategories::panelMenu)
            .Operation("ActiveCategories", &SwichCategories::ActiveCategories)
            .Operation("LastCategories", &SwichCategories::LastCategories)
            .Operation("CloseMenu", &SwichCategories::CloseMenu);
    }

    std::vector<ObjectRef> categories;
    std::vector<NameCategories> nameCategori;
    ComponentRef<Text> barCategoriesName;
    ObjectRef panelMenu;

    // Run-time: the page the back control returns to.
    std::int32_t lastCategories = 0;

    void Start() override;
    void LanguageChanged() override { ShowTitle(); }

    void ActiveCategories(std::int32_t indexCategories);
    void LastCategories();
    void CloseMenu();

private:
    Object& Page(std::size_t index) const;
    void ShowPage(std::size_t index);
    void ShowTitle();

    // The page the title names.
    std::size_t titled_ = 0;
};

}  // namespace lootline
