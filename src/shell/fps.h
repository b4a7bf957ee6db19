#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene.h"
#include "platform/widgets.h"

namespace lootline {

// The frame counter: once a second or so it shows how many frames the last period had. A
// switch in the settings turns it on and off; that choice is not kept between runs.
class FPS : public Component {
public:
    static constexpr std::string_view kTypeName = "FPS";
    template <class D>
    static void Describe(D& d) {
        d.Field("Fps", &FPS::Fps)
            .Field("statusFPS", &FPS::statusFPS)
            .Operation("ActiveitedFps", &FPS::ActiveitedFps);
    }

    ComponentRef<Text> Fps;
    ComponentRef<Text> statusFPS;

    // Run-time: the period so far, and whether the counter is switched on.
    float timer = 0;
    std::int32_t fpsInt = 0;
    bool fpsTrueEndFalse = false;

    void Update() override;

    void ActiveitedFps();
};

}  // namespace lootline
