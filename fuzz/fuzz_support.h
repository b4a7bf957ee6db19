#pragma once

// What the fuzz targets share: a scratch folder for the files a target writes, and a check
// that stops the run with a message when a property fails.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace lootline::fuzz {

// One folder per process under the temporary folder, left for the system to clean: a fuzz
// run ends by crashing on purpose when it finds something.
inline const std::filesystem::path& ScratchDir() {
    static const std::filesystem::path dir = [] {
        // Memory-backed where there is such a folder: every run writes files.
        const std::filesystem::path shm = "/dev/shm";
        const auto base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        auto path = base / ("lootline-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return dir;
}

// A property that does not hold is a finding: say which, and abort so libFuzzer keeps the input.
inline void Require(bool holds, std::string_view property, std::string_view detail = {}) {
    if (holds) return;
    std::fprintf(stderr, "property failed: %.*s\n%.*s\n", static_cast<int>(property.size()), property.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

}  // namespace lootline::fuzz
