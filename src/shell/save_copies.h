#pragma once

#include <string_view>

#include "platform/scene.h"
#include "platform/widgets.h"

namespace lootline {

// The settings page's way to the player's copies of the save, where the game offers them (in
// a browser): its button opens a panel that tells whether the browser promised to keep the
// save, downloads a copy and loads one. Elsewhere the button hides itself.
class SaveCopies : public Component {
public:
    static constexpr std::string_view kTypeName = "SaveCopies";
    template <class D>
    static void Describe(D& d) {
        d.Field("panel", &SaveCopies::panel)
            .Field("status", &SaveCopies::status)
            .Operation("Show", &SaveCopies::Show)
            .Operation("Hide", &SaveCopies::Hide)
            .Operation("Download", &SaveCopies::Download)
            .Operation("Load", &SaveCopies::Load);
    }

    ObjectRef panel;
    ComponentRef<Text> status;

    void OnEnable() override;

    void Show();
    void Hide();
    void Download();
    void Load();
};

}  // namespace lootline
