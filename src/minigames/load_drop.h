#pragma once

#include <string_view>

#include "platform/scene.h"
#include "player_data/followed_list.h"

namespace lootline {

// On an item list's container: one `bttnCrafting` per inventory entry, three to a row. The
// buttons stay while the list is hidden, and each showing brings them in line with the file, so
// that showing it again costs what changed; the page that marks them takes its marks off.
class LoadDrop : public Component {
public:
    static constexpr std::string_view kTypeName = "LoadDrop";
    template <class D>
    static void Describe(D& d) {
        d.Field("bttnCrafting", &LoadDrop::bttnCrafting).Operation("LoadInventory", &LoadDrop::LoadInventory);
    }

    ObjectRef bttnCrafting;

    void OnEnable() override;

    void LoadInventory();

private:
    FollowedList list_;
};

}  // namespace lootline
