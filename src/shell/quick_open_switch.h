#pragma once

#include <string_view>

#include "platform/scene.h"

namespace lootline {

// The setting "open quickly": while it is on, every case's strip comes to its rest at once, on
// the item it would have stopped on. Its button's child "Label" says whether it is on.
class QuickOpenSwitch : public Component {
public:
    static constexpr std::string_view kTypeName = "QuickOpenSwitch";
    template <class D>
    static void Describe(D& d) {
        d.Operation("Switch", &QuickOpenSwitch::Switch);
    }

    void OnEnable() override;
    void Switch();

private:
    void ShowLabel();
};

}  // namespace lootline
