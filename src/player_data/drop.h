#pragma once

#include <string_view>
#include <cstdint>

#include "platform/scene.h"

namespace lootline {

// On every item button: which owned copy it stands for and which catalogue item it shows.
class Drop : public Component {
public:
    static constexpr std::string_view kTypeName = "Drop";
    template <class D>
    static void Describe(D& d) {
        d.Field("idSaveItems", &Drop::idSaveItems)
            .Field("idItems", &Drop::idItems)
            .Operation("Sell", &Drop::Sell);
    }

    std::int32_t idSaveItems = 0;
    std::int32_t idItems = 0;

    // An inventory button's tap: the click, then the sale window for this item.
    void Sell();
};

}  // namespace lootline
