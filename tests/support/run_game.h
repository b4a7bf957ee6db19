#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "support/shipped_paths.h"

namespace lootline::testing {

struct Finished {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// Runs the built game with `arguments` (already quoted for the shell) on the assets of this
// checkout, wherever the build folder is. `launcher` runs it, when given: "env -u DISPLAY",
// "setpriv --reuid=65534". `program` is the built game unless another copy is named.
inline Finished RunGame(const std::string& arguments, const std::string& launcher = "",
                        const std::string& program = LOOTLINE_BINARY) {
    Finished run;
    const std::string command = "LOOTLINE_ASSETS='" + std::string(kShippedAssets) + "' " + launcher + " '" +
                                program + "' " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace lootline::testing
