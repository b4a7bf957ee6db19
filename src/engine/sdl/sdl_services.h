#pragma once

#include <string>

#include "engine/headless/headless_services.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/sdl_window.h"

namespace lootline::engine {

struct SdlOptions {
    WindowOptions window;
    std::string assetsDir;  // holds sprites/, sounds/ and, optionally, fonts/
    // Wall-clock frame times; otherwise the fixed 1/60 s of headless runs, so that an
    // offscreen run and its screenshots repeat exactly.
    bool realTime = true;
    // False for runs nobody listens to: the mixer then plays into SDL's silent driver.
    bool audible = true;
};

// The services of a run in a window, and the parts of them the window host drives. The
// renderer and audio are owned by `services`, and so by the world that takes them.
struct SdlServices {
    Services services;
    SdlRenderer* renderer = nullptr;
    SdlAudio* audio = nullptr;
};

// `base` (the headless backend's real services: store, files, XML, random, language, text
// case...) with the window's renderer, SDL_mixer audio, the local adverts (supported as the
// base's were), SDL's URL opener in a window a person sees and, when asked, the real-time clock.
// The new parts write to base's log, so a test swaps the log before, not after. Throws
// SdlError when no window can be opened.
SdlServices MakeSdlServices(Services base, const SdlOptions& options);

}  // namespace lootline::engine
