#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene.h"

namespace lootline {

// On every item button: which owned copy it stands for and which catalogue item it shows. What
// a tap on the button does is the DropButton's, above the pages it reaches.
class Drop : public Component {
public:
    static constexpr std::string_view kTypeName = "Drop";
    template <class D>
    static void Describe(D& d) {
        d.Field("idSaveItems", &Drop::idSaveItems).Field("idItems", &Drop::idItems);
    }

    std::int32_t idSaveItems = 0;
    std::int32_t idItems = 0;
};

}  // namespace lootline
