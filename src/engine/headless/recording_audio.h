#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio.h"

namespace lootline::engine {

// Audio with no device: plays nothing and remembers what it was asked to play, so tests and
// scripts can tell which sound a moment made. It remembers the latest sounds only, so that a
// long headless run (a tool's thousands of spins, a soak) does not grow with every tick.
class RecordingAudio final : public Audio {
public:
    struct Played {
        std::string object;  // the source's object name
        std::string clip;
        bool oneShot = false;
    };

    // How many of the latest sounds are remembered at least.
    static constexpr std::size_t kKept = 1000;

    void Play(AudioSource& source) override {
        Remember({source.gameObject().name(), source.clip.name, false});
    }
    void PlayOneShot(AudioSource& source, const AudioClip& clip) override {
        Remember({source.gameObject().name(), clip.name, true});
    }

    const std::vector<Played>& played() const { return played_; }
    void Clear() { played_.clear(); }

private:
    // The older half goes once there are twice as many as are kept: a few moves a sound.
    void Remember(Played played) {
        if (played_.size() == 2 * kKept) played_.erase(played_.begin(), played_.begin() + kKept);
        played_.push_back(std::move(played));
    }

    std::vector<Played> played_;
};

}  // namespace lootline::engine
