#include "engine/services/data_dir.h"

#include <SDL.h>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>

namespace lootline::engine {

std::optional<std::string> NamedDataDir(std::optional<std::string> cliDir) {
    if (cliDir) return cliDir;
    if (const char* env = std::getenv("LOOTLINE_DATA_DIR"); env && *env) return env;
    return std::nullopt;
}

std::string ResolveDataDir(std::optional<std::string> cliDir) {
    if (auto named = NamedDataDir(std::move(cliDir))) return std::move(*named);

    const std::unique_ptr<char, decltype(&SDL_free)> pref(SDL_GetPrefPath("lootline", "lootline"), &SDL_free);
    if (!pref)
        throw std::runtime_error(std::string("cannot find a folder for the game's data: ") + SDL_GetError());
    std::string dir = pref.get();
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

}  // namespace lootline::engine
