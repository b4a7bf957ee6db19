#pragma once

#include <SDL_mixer.h>
#include <string>

namespace lootline::engine {

// The SDL_mixer calls the game's audio makes. The desktop program loads the library at the
// first sound rather than at start, since it brings a score of libraries of its own (codecs,
// a synthesiser, sound servers) that cost some 5 ms to load, and no sound plays before the
// loading screen ends; the browser build links it.
// clang-format off
#define LOOTLINE_MIXER_CALLS(X) \
    X(Mix_Init) \
    X(Mix_Quit) \
    X(Mix_OpenAudio) \
    X(Mix_CloseAudio) \
    X(Mix_AllocateChannels) \
    X(Mix_LoadWAV) \
    X(Mix_FreeChunk) \
    X(Mix_PlayChannel) \
    X(Mix_HaltChannel) \
    X(Mix_Pause) \
    X(Mix_Playing) \
    X(Mix_Volume)
// clang-format on

struct MixerLibrary {
#define LOOTLINE_MIXER_MEMBER(name) decltype(&::name) name = nullptr;
    LOOTLINE_MIXER_CALLS(LOOTLINE_MIXER_MEMBER)
#undef LOOTLINE_MIXER_MEMBER

    // The library, loaded the first time it is asked for; null when it cannot be, with the
    // reason in `error`.
    static const MixerLibrary* Get(std::string& error);

#if defined(__EMSCRIPTEN__)
    static constexpr bool kLinked = true;
#else
    static constexpr bool kLinked = false;
#endif
};

}  // namespace lootline::engine
