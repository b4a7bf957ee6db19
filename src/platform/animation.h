#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"

namespace lootline {

enum class AnimatedProperty { PositionX, PositionY, ScaleX, ScaleY, Alpha, Active };

struct AnimationKey {
    float time = 0;
    float value = 0;
};

// One property of the animated object, or of a descendant by child path, over time.
struct AnimationTrack {
    std::string path;  // empty: the animator's own object
    AnimatedProperty property = AnimatedProperty::PositionX;
    std::vector<AnimationKey> keys;
};

struct AnimationState {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

// Plays named states; the engine advances the playing state every frame.
class Animator : public Component {
public:
    std::vector<AnimationState> states;
    std::string defaultState;

    void Play(const std::string& state) {
        playing = state;
        time = 0;
    }

    // Run-time: the state playing and how far into it.
    std::string playing;
    float time = 0;
};

}  // namespace lootline
