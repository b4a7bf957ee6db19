#pragma once

#include <stdexcept>
#include <string>

#include "platform/types.h"

namespace lootline::engine {

class World;

// A script step that could not be done as a player would; the runner names its line.
struct ScriptFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the script runner needs from a backend besides the world itself. The headless host
// presses buttons directly and draws nothing; the window host taps through hit-testing of
// the drawn rectangles and saves what the window shows.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;

    // Taps the button on the object at `path`, or throws ScriptFailure saying why a player
    // could not (no such object, not active in hierarchy, not interactable, covered...).
    virtual void Tap(World& world, const std::string& path) = 0;

    // Presses on the object at `path`, moves the finger by `delta` canvas units over ten frames
    // and lets go: the scroll views around it move, and a button under it does not fire.
    virtual void Drag(World& world, const std::string& path, Vec2 delta) = 0;

    // Saves the current frame as NAME.png; a host without a renderer does nothing.
    virtual void Screenshot(World& world, const std::string& name) = 0;

    // Runs one frame: the host feeds its input, then calls World::Frame().
    virtual void Frame(World& world) = 0;
};

}  // namespace lootline::engine
