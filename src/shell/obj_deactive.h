#pragma once

#include <string_view>

#include "platform/scene.h"

namespace lootline {

// For a sub-panel that must stay hidden once its page has been hidden: when the page goes, the
// panel clears its own flag, so showing the page again does not bring the panel back.
class ObjDeactive : public Component {
public:
    static constexpr std::string_view kTypeName = "ObjDeactive";

    void OnDisable() override;
};

}  // namespace lootline
