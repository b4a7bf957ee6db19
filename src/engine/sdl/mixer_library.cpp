#include "engine/sdl/mixer_library.h"

#if !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

namespace lootline::engine {

#if defined(__EMSCRIPTEN__)

const MixerLibrary* MixerLibrary::Get(std::string&) {
    static const MixerLibrary linked = [] {
        MixerLibrary out;
#define LOOTLINE_MIXER_LINKED(name) out.name = &::name;
        LOOTLINE_MIXER_CALLS(LOOTLINE_MIXER_LINKED)
#undef LOOTLINE_MIXER_LINKED
        return out;
    }();
    return &linked;
}

#else

namespace {

constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

// Null, and the reason in `error`, when the library or one of its calls is missing.
const MixerLibrary* Load(std::string& error) {
    // Bound lazily, as the window backend is; kept for the rest of the process.
    void* handle = ::dlopen(kLibrary, RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        error = ::dlerror();
        return nullptr;
    }
    static MixerLibrary loaded;
    bool complete = true;
#define LOOTLINE_MIXER_FOUND(name)                                             \
    loaded.name = reinterpret_cast<decltype(&::name)>(::dlsym(handle, #name)); \
    if (!loaded.name && complete) {                                            \
        complete = false;                                                      \
        error = std::string(kLibrary) + " has no " #name;                      \
    }
    LOOTLINE_MIXER_CALLS(LOOTLINE_MIXER_FOUND)
#undef LOOTLINE_MIXER_FOUND
    return complete ? &loaded : nullptr;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string& error) {
    static std::string why;
    static const MixerLibrary* const library = Load(why);
    if (!library) error = why;
    return library;
}

#endif

}  // namespace lootline::engine
