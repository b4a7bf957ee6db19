#pragma once

#include "platform/scene.h"

namespace lootline {

// For a sub-panel that must stay hidden once its page has been hidden: when the page goes, the
// panel clears its own flag, so showing the page again does not bring the panel back.
class ObjDeactive : public Component {
public:
    void OnDisable() override;
};

}  // namespace lootline
