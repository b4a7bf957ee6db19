#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"
#include "platform/log.h"

struct Mix_Chunk;

namespace lootline::engine {

struct MixerLibrary;

// Sound through SDL_mixer. Clips are SOUNDS_DIR/NAME.wav or NAME.ogg, loaded on first use.
// Each play takes a mixer channel; once a frame Update() gives every playing channel its
// source's current volume, and stops those whose source is gone, hidden or switched off.
// Where the mixer is loaded at the first sound (mixer_library.h), so is the audio device,
// so a start (or a run that plays nothing) does not wait for them; in the browser both open
// at start. Without an audio device every call still works and
// nothing is heard.
class SdlAudio final : public Audio {
public:
    // `audible` false: SDL's silent dummy driver, unless SDL_AUDIODRIVER names another.
    SdlAudio(std::string soundsDir, Log& log, bool audible);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Play(AudioSource& source) override;
    void PlayOneShot(AudioSource& source, const AudioClip& clip) override;

    // Once a frame, after the world's frame: live volumes and stops.
    void Update();

    // For a process about to end: silences everything and leaves the device for the system
    // to close, since closing it waits for SDL's audio thread to drain two buffers (some
    // 50 ms). No SdlAudio may be made after this in the same process.
    void LeaveOpenAtExit();

private:
    struct Voice {
        ComponentRef<AudioSource> source;
        bool oneShot = false;
    };

    // Whether the mixer is open, opening it the first time.
    bool Open();
    Mix_Chunk* Chunk(const AudioClip& clip);
    void Start(AudioSource& source, Mix_Chunk* chunk, bool loop, bool oneShot);

    std::string soundsDir_;
    Log& log_;
    bool audible_;
    bool tried_ = false;                   // Open() tried already
    const MixerLibrary* mixer_ = nullptr;  // null: not open
    bool leftOpen_ = false;
    std::vector<Voice> voices_;                           // by mixer channel
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: could not be loaded
};

}  // namespace lootline::engine
