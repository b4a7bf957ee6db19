#include "engine/services/build_version.h"

// Written by cmake/version.cmake at every build, changed only when the version changed.
#include "lootline_version.inc"

namespace lootline::engine {

const char* VersionOfThisBuild() { return kBuildVersion; }

std::string VersionLine() { return std::string("lootline ") + kBuildVersion; }

std::string ReleaseLine() {
    const std::string version = kBuildVersion;
    return "lootline " + version.substr(0, version.find('-'));
}

}  // namespace lootline::engine
