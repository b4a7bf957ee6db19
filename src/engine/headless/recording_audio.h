#pragma once

#include <string>
#include <vector>

#include "platform/audio.h"

namespace lootline::engine {

// Audio with no device: plays nothing and remembers what it was asked to play, so tests and
// scripts can tell which sound a moment made.
class RecordingAudio final : public Audio {
public:
    struct Played {
        std::string object;  // the source's object name
        std::string clip;
        bool oneShot = false;
    };

    void Play(AudioSource& source) override {
        played_.push_back({source.gameObject().name(), source.clip.name, false});
    }
    void PlayOneShot(AudioSource& source, const AudioClip& clip) override {
        played_.push_back({source.gameObject().name(), clip.name, true});
    }

    const std::vector<Played>& played() const { return played_; }
    void Clear() { played_.clear(); }

private:
    std::vector<Played> played_;
};

}  // namespace lootline::engine
