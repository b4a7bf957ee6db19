#pragma once

#include <string_view>

#include "platform/scene.h"

namespace lootline::engine {

// Lets a control show or hide the object that carries it, with no game code: the close
// control of a message panel, the button that opens an overlay.
class ActiveSwitch : public Component {
public:
    static constexpr std::string_view kTypeName = "ActiveSwitch";
    template <class D>
    static void Describe(D& d) {
        d.Operation("SetActive", &ActiveSwitch::SetActive);
    }

    void SetActive(bool active) { gameObject().SetActive(active); }
};

}  // namespace lootline::engine
