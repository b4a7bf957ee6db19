/*
 * Plays sounds on mixer channels and remembers which source started each one. Play and PlayOneShot
 * first go through Open, which tries the library and device once, then Chunk, which caches loaded
 * clips by name, then Start, which claims a channel and records it in voices_. Update walks the
 * same table to refresh volumes and clear finished entries. A null mixer_ means silence, and the
 * destructor, Update and LeaveOpenAtExit then return at once.
 */
#include "engine/sdl/sdl_audio.h"

#include <SDL.h>
#include <algorithm>
#include <filesystem>

#include "engine/sdl/file_arrival.h"
#include "engine/sdl/mixer_library.h"
#include "engine/world.h"

namespace lootline::engine {
namespace {

constexpr int kChannels = 32;

int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

bool Live(const AudioSource& source) { return source.enabled() && source.gameObject().activeInHierarchy(); }

}  // namespace

SdlAudio::SdlAudio(std::string soundsDir, Log& log, bool audible)
    : soundsDir_(std::move(soundsDir)), log_(log), audible_(audible) {
    // A linked mixer costs nothing to open, and a page must have its sound open before the
    // player's first touch, which is what lets a browser start it.
    if (MixerLibrary::kLinked) Open();
}

bool SdlAudio::Open() {
    if (tried_) return mixer_ != nullptr;
    // Set before anything can fail, so a failed opening is not repeated, nor logged again, at each
    // sound.
    tried_ = true;
    std::string error;
    const MixerLibrary* mixer = MixerLibrary::Get(error);
    if (!mixer) {
        log_.Info("no sound library, the game runs silent: " + error);
        return false;
    }
    // The hint must come before SDL_InitSubSystem, which picks the driver.
    if (!audible_) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.Info(std::string("no audio device, the game runs silent: ") + SDL_GetError());
        return false;
    }
    mixer->Mix_Init(MIX_INIT_OGG);
    if (mixer->Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_.Info(std::string("no audio device, the game runs silent: ") + Mix_GetError());
        mixer->Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Set only once the device is open; the failure paths above undo their own steps and leave it
    // null.
    mixer_ = mixer;
    // Sized by what the mixer granted, so an index into voices_ is a channel number.
    voices_.resize(mixer_->Mix_AllocateChannels(kChannels));
    return true;
}

SdlAudio::~SdlAudio() {
    if (!mixer_) return;
    mixer_->Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_) {
        if (chunk) mixer_->Mix_FreeChunk(chunk);
    }
    if (leftOpen_) return;
    mixer_->Mix_CloseAudio();
    mixer_->Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::LeaveOpenAtExit() {
    if (!mixer_) return;
    // Paused, the mixer no longer reads the chunks that the destructor frees.
    mixer_->Mix_HaltChannel(-1);
    mixer_->Mix_Pause(-1);
    SDL_PauseAudio(1);
    leftOpen_ = true;
}

Mix_Chunk* SdlAudio::Chunk(const AudioClip& clip) {
    // A stored null counts as found, so a clip that failed warns once and is not looked for again.
    if (const auto it = chunks_.find(clip.name); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    std::string tried;
    for (const char* extension : {".wav", ".ogg"}) {
        const std::string path = soundsDir_ + "/" + clip.name + extension;
        tried += (tried.empty() ? "" : " or ") + path;
        AwaitFile(path);
        // A .wav that exists but fails to load still lets the .ogg be tried.
        if (std::filesystem::exists(path) && (chunk = mixer_->Mix_LoadWAV(path.c_str()))) break;
    }
    if (!chunk)
        log_.Warning("sound '" + clip.name + "' cannot be loaded from " + tried + "; it stays silent");
    chunks_[clip.name] = chunk;
    return chunk;
}

void SdlAudio::Start(AudioSource& source, Mix_Chunk* chunk, bool loop, bool oneShot) {
    // Channel -1 takes any free one; a loop count of -1 repeats endlessly, 0 plays once.
    const int channel = mixer_->Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(voices_.size())) return;  // every channel busy
    mixer_->Mix_Volume(channel, MixerVolume(source.volume));
    voices_[channel] = {RefOf(source), oneShot};
}

void SdlAudio::Play(AudioSource& source) {
    if (!source.clip || !Open()) return;
    Mix_Chunk* chunk = Chunk(source.clip);
    if (!chunk) return;
    // The source's own clip restarts; its one-shots play on.
    for (std::size_t ch = 0; ch < voices_.size(); ++ch) {
        if (voices_[ch].source.get() == &source && !voices_[ch].oneShot) {
            mixer_->Mix_HaltChannel(static_cast<int>(ch));
            voices_[ch] = {};
        }
    }
    Start(source, chunk, source.loop, false);
}

void SdlAudio::PlayOneShot(AudioSource& source, const AudioClip& clip) {
    if (!clip || !Open()) return;
    if (Mix_Chunk* chunk = Chunk(clip)) Start(source, chunk, false, true);
}

void SdlAudio::Update() {
    if (!mixer_) return;
    for (std::size_t ch = 0; ch < voices_.size(); ++ch) {
        Voice& voice = voices_[ch];
        if (!voice.source) continue;
        const int channel = static_cast<int>(ch);
        if (!mixer_->Mix_Playing(channel)) {
            voice = {};
        } else if (!Live(*voice.source)) {
            // Halted rather than paused, so switching the source back on does not resume the
            // sound.
            mixer_->Mix_HaltChannel(channel);
            voice = {};
        } else {
            mixer_->Mix_Volume(channel, MixerVolume(voice.source->volume));
        }
    }
}

}  // namespace lootline::engine
