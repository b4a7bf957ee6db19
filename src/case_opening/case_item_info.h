#pragma once

#include <string_view>

#include "platform/scene.h"
#include "platform/widgets.h"

namespace lootline {

// On the case panel: a tap on a picture of the contents opens a window with the item large,
// its name and rarity (the window's ItemCaption), what it sells for and its chance in this
// case. Leaving the panel closes it.
class CaseItemInfo : public Component {
public:
    static constexpr std::string_view kTypeName = "CaseItemInfo";
    template <class D>
    static void Describe(D& d) {
        d.Field("window", &CaseItemInfo::window)
            .Field("picture", &CaseItemInfo::picture)
            .Field("price", &CaseItemInfo::price)
            .Field("chance", &CaseItemInfo::chance)
            .Operation("Show", &CaseItemInfo::Show)
            .Operation("Hide", &CaseItemInfo::Hide);
    }

    ObjectRef window;
    ComponentRef<Image> picture;
    ComponentRef<Text> price;
    ComponentRef<Text> chance;

    void OnDisable() override { Hide(); }

    // `tapped` is a picture of the contents, whose Drop names its item.
    void Show(Object* tapped);
    void Hide();
};

}  // namespace lootline
