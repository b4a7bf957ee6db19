#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lootline {

// The exit codes of a run.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;    // a script step or expectation failed
constexpr int kExitBadInput = 2;  // bad options, script, scene, assets or data directory

// A command line that cannot be run; the message names the option.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A window's size in points.
struct WindowSize {
    int width = 540;
    int height = 960;

    bool operator==(const WindowSize&) const = default;
};
constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 8192;

struct Options {
    bool help = false;
    bool version = false;                // print the version and stop
    bool headless = false;               // no window, no renderer
    std::string scene;                   // empty: assets/scenes/main.json
    std::optional<std::string> dataDir;  // none: LOOTLINE_DATA_DIR, else the user's app folder
    std::optional<std::uint32_t> seed;   // none: the mode's default
    std::string script;                  // empty: run the scene unattended
    std::string screenshotDir;           // empty: lootline-screenshots in the temporary folder
    WindowSize windowSize;
    std::string locale;    // the device language ("ru_RU"); empty: the system's
    bool verbose = false;  // the whole log on stderr, not only warnings and errors
    bool noAds = false;    // the device offers no adverts
    // The moment every ledger row of this run is written at (seconds since 1970); none: now.
    std::optional<std::int64_t> time;
    bool releaseVersion = false;  // the settings' small print shows the release alone

    bool operator==(const Options&) const = default;
};

// Reads the arguments after the program's name. Each option with a value takes it as the
// next argument or after '=' ("--seed 7", "--seed=7"); a later one wins. Throws UsageError.
Options ParseOptions(const std::vector<std::string>& args);

// What --help prints: the options and the script commands.
std::string HelpText();

}  // namespace lootline
