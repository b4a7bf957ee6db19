#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"

namespace lootline {

enum class AnimatedProperty { PositionX, PositionY, ScaleX, ScaleY, Alpha, Active };

struct AnimationKey {
    static constexpr std::string_view kTypeName = "AnimationKey";

    template <class D>

    static void Describe(D& d) {
        d.Field("time", &AnimationKey::time)

            .Field("value", &AnimationKey::value);
    }

    float time = 0;
    float value = 0;
};

// One property of the animated object, or of a descendant by child path, over time.
struct AnimationTrack {
    static constexpr std::string_view kTypeName = "AnimationTrack";
    template <class D>
    static void Describe(D& d) {
        d.Field("path", &AnimationTrack::path)
            .Field("property", &AnimationTrack::property)
            .Field("keys", &AnimationTrack::keys);
    }

    std::string path;  // empty: the animator's own object
    AnimatedProperty property = AnimatedProperty::PositionX;
    std::vector<AnimationKey> keys;
};

struct AnimationState {
    static constexpr std::string_view kTypeName = "AnimationState";

    template <class D>

    static void Describe(D& d) {
        d.Field("name", &AnimationState::name)

            .Field("length", &AnimationState::length)

            .Field("loop", &AnimationState::loop)

            .Field("tracks", &AnimationState::tracks);
    }

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

// Plays named states; the engine advances the playing state every frame.
class Animator : public Component {
public:
    static constexpr std::string_view kTypeName = "Animator";
    template <class D>
    static void Describe(D& d) {
        d.Field("states", &Animator::states).Field("defaultState", &Animator::defaultState);
    }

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
