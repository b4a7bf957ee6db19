#pragma once

#include <string_view>

#include "platform/scene.h"

namespace lootline {

// On an item list's container: each showing fills it with one `bttnCrafting` per inventory
// entry, three to a row. It only adds; the list's panel empties it on closing.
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
};

}  // namespace lootline
