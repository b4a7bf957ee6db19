#pragma once

#include <string_view>

#include "platform/platform.h"
#include "platform/scene.h"

namespace lootline {

class AudioSource;

class Audio {
public:
    virtual ~Audio() = default;

    // Plays the source's own clip, from the start; a looping source keeps playing.
    virtual void Play(AudioSource& source) = 0;
    // Plays `clip` once on the source, over whatever it is already playing.
    virtual void PlayOneShot(AudioSource& source, const AudioClip& clip) = 0;
};

// A sound source on a scene object. Its volume is read live, so setting it takes effect on
// what is already playing.
class AudioSource : public Component {
public:
    static constexpr std::string_view kTypeName = "AudioSource";
    template <class D>
    static void Describe(D& d) {
        d.Field("clip", &AudioSource::clip)
            .Field("volume", &AudioSource::volume)
            .Field("loop", &AudioSource::loop)
            .Field("playOnAwake", &AudioSource::playOnAwake);
    }

    AudioClip clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    // A source that plays on awake starts each time its object is shown.
    void OnEnable() override {
        if (playOnAwake) Play();
    }

    void Play() { platform().audio.Play(*this); }
    void PlayOneShot(const AudioClip& oneShot) { platform().audio.PlayOneShot(*this, oneShot); }
};

}  // namespace lootline
