#pragma once

#include <string>

namespace lootline::engine {

// This build's version, as the git history gave it when it was built ("1.0.0",
// "1.0.0-3-g1a2b3c4", "1.0.0-dirty"), or the release alone when built without git.
const char* VersionOfThisBuild();

// What every tool's --version prints and what a run's log begins with: "lootline 1.0.0".
std::string VersionLine();

// The release alone, without the commits past it or a changed tree: "lootline 1.0.0".
std::string ReleaseLine();

}  // namespace lootline::engine
