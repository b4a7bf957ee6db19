#pragma once

namespace lootline {

class FrameTime {
public:
    virtual ~FrameTime() = default;

    // Seconds since the last frame.
    virtual float DeltaTime() const = 0;
};

}  // namespace lootline
