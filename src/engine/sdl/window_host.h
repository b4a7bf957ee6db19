#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/runner/script_host.h"
#include "engine/sdl/frame_pacer.h"
#include "engine/sdl/screen_device.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_renderer.h"

namespace lootline::engine {

// Runs the world in the window: feeds it the player's mouse, touch and keys, plays its sound,
// paces it, and serves the script runner. A scripted tap goes through the same hit-testing as
// a click, so a button covered by another, or outside its scroll viewport, cannot be tapped.
// The renderer and audio belong to the world's services; the host must not outlive the world.
class WindowHost final : public ScriptHost {
public:
    // `paced`: frames keep the display's pace (a window a person watches); unpaced frames run
    // back to back (offscreen runs).
    WindowHost(SdlRenderer& renderer, SdlAudio& audio, std::string screenshotDir, bool paced);

    void Tap(World& world, const std::string& path) override;
    void Drag(World& world, const std::string& path, Vec2 delta) override;
    void Screenshot(World& world, const std::string& name) override;
    void Frame(World& world) override;

    // Runs frames until the window is closed or the game quits.
    void Run(World& world);

    // The files Screenshot() wrote, in order.
    const std::vector<std::string>& screenshots() const { return screenshots_; }

private:
    // Where a tap on the button at `path` lands, in canvas units, or ScriptFailure saying why
    // a player could not tap it.
    Vec2 TapPoint(World& world, const std::string& path);
    void HandleEvents(World& world);

    SdlRenderer& renderer_;
    SdlAudio& audio_;
    std::string screenshotDir_;
    bool paced_;
    bool closed_ = false;
    Vec2 mouse_{};
    std::vector<std::string> screenshots_;
    FramePacer pacer_;
};

}  // namespace lootline::engine
