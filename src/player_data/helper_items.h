#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene.h"
#include "player_data/items.h"

namespace lootline {

// The designer's aid for lengthening the catalogue while filling it.
class HelperItems : public Component {
public:
    static constexpr std::string_view kTypeName = "HelperItems";
    template <class D>
    static void Describe(D& d) {
        d.Field("itemsScript", &HelperItems::itemsScript)
            .Field("size", &HelperItems::size)
            .Operation("IncreaseArray", &HelperItems::IncreaseArray);
    }

    ComponentRef<Items> itemsScript;
    std::int32_t size = 1;

    void IncreaseArray();
};

}  // namespace lootline
