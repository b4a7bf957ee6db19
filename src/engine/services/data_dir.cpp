/*
 * Settles where the player's data lives. A folder the player named is returned as it stands,
 * neither checked nor created; otherwise UsersAppFolder() forms a path from the environment and
 * has MakeFolders() create it before returning it.
 */
#include "engine/services/data_dir.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>
#include <utility>

namespace lootline::engine {
namespace {

// The folder and each of its parents, made for the user alone where missing.
void MakeFolders(const std::string& folder) {
    // The added slash makes the last part end like the others, and searching from 1 skips the
    // root: "/a/b" makes "/a", then "/a/b".
    const std::string path = folder + "/";
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        // A part that already exists is the usual case, not a failure.
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            throw std::runtime_error("Couldn't create directory '" + part + "': '" + std::strerror(errno) +
                                     "'");
    }
}

constexpr const char* kNoFolder = "cannot find a folder for the game's data: ";

}  // namespace

std::optional<std::string> NamedDataDir(std::optional<std::string> cliDir) {
    if (cliDir) return cliDir;
    if (const char* env = std::getenv("LOOTLINE_DATA_DIR"); env && *env) return env;
    return std::nullopt;
}

std::string UsersAppFolder() {
    std::string base;
    const char* append = "/";
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME")) {
        base = home;
        append = "/.local/share/";
    } else {
        throw std::runtime_error(std::string(kNoFolder) +
                                 "neither XDG_DATA_HOME nor HOME environment is set");
    }
    // Steps over the leading slash of `append`, so that "/home/u/" does not yield a double one.
    // HOME may be set but empty, and back() needs a character.
    if (!base.empty() && base.back() == '/') ++append;
    const std::string folder = base + append + "lootline/lootline";
    try {
        MakeFolders(folder);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(kNoFolder + std::string(e.what()));
    }
    return folder;
}

std::string ResolveDataDir(std::optional<std::string> cliDir) {
    if (auto named = NamedDataDir(std::move(cliDir))) return std::move(*named);
    return UsersAppFolder();
}

}  // namespace lootline::engine
