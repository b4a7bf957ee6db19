#include "engine/sdl/sdl_services.h"

#include <SDL.h>

#include "engine/sdl/real_clock.h"
#include "engine/sdl/sdl_url_opener.h"
#include "engine/services/local_ad_service.h"

namespace lootline::engine {

SdlServices MakeSdlServices(Services base, const SdlOptions& options) {
    // In the browser SDL would also give way to the page in its buffer swap and its delays:
    // the frame loop already does at each frame (engine/web/frame_pacer.cpp), and with no wait
    // of SDL's own, SDL's code is built without the pause-and-resume code a wait needs
    // (web/web.cmake). Elsewhere the hint means nothing.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
    SdlServices out{std::move(base)};
    Log& log = *out.services.log;
    auto renderer =
        std::make_unique<SdlRenderer>(std::make_unique<SdlWindow>(options.window), options.assetsDir, log);
    auto audio = std::make_unique<SdlAudio>(options.assetsDir + "/sounds", log, options.audible);
    out.renderer = renderer.get();
    out.audio = audio.get();
    out.services.renderer = std::move(renderer);
    out.services.audio = std::move(audio);
    out.services.ads = std::make_unique<LocalAdService>(out.services.ads->IsSupported());
    // Offscreen runs are scripts and tests: they record the addresses rather than start a browser.
    if (!options.window.offscreen) out.services.urls = std::make_unique<SdlUrlOpener>();
    if (options.realTime) out.services.clock = std::make_unique<RealClock>();
    return out;
}

}  // namespace lootline::engine
