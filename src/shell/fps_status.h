#pragma once

#include <string_view>

#include "platform/scene.h"
#include "shell/fps.h"

namespace lootline {

// The frame counter switch's word on the settings page, in the player's language each time
// the page shows: the counter itself sits on an object that is off while it is switched off,
// so it cannot tell the page what it is.
class FpsStatus : public Component {
public:
    static constexpr std::string_view kTypeName = "FpsStatus";
    template <class D>
    static void Describe(D& d) {
        d.Field("fps", &FpsStatus::fps);
    }

    ComponentRef<FPS> fps;

    void OnEnable() override;
};

}  // namespace lootline
