/*
 * Turns the command line into an Options value and holds the help text. ParseOptions walks the
 * arguments once from left to right, splitting off a value written after '=' and matching the name
 * against the known options. Numbers go through the small parsers above it, which accept a text
 * only when it is used up to its last character. Bad input is a thrown UsageError, so a caller
 * gets either complete options or none.
 */
#include "app/options.h"

#include <charconv>
#include <string_view>

namespace lootline {
namespace {

// from_chars skips no blanks and, for an unsigned type, takes no sign, so " 7", "+7" and "-1" are
// all refused.
std::uint32_t ParseSeed(const std::string& text) {
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // "12x" parses as 12 but stops at the x, so end falls short; "4294967296" does not fit 32 bits
    // and sets error.
    if (error != std::errc{} || end != text.data() + text.size())
        throw UsageError("--seed: '" + text + "' is not a whole number from 0 to 4294967295");
    return seed;
}

std::int64_t ParseTime(const std::string& text) {
    std::int64_t time = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), time);
    // The type is signed, so "-5" parses without an error and needs the separate test; 0 is
    // accepted.
    if (error != std::errc{} || end != text.data() + text.size() || time < 0)
        throw UsageError("--time: '" + text + "' is not a whole number of seconds since 1970");
    return time;
}

// "390x844": a window of that many points, each side from 64 to 8192.
WindowSize ParseWindowSize(const std::string& text) {
    const auto fail = [&] {
        return UsageError("--window-size: '" + text + "' is not WIDTHxHEIGHT, each side from " +
                          std::to_string(kMinWindowSide) + " to " + std::to_string(kMaxWindowSide));
    };
    // Splits at the first x: "390x844x2" leaves "844x2" for the height, which stops at the second
    // x and is refused.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) throw fail();
    WindowSize size;
    const char* end = text.data() + text.size();
    const auto w = std::from_chars(text.data(), text.data() + x, size.width);
    const auto h = std::from_chars(text.data() + x + 1, end, size.height);
    // Each half has to end exactly where expected. An empty half, as in "x844" or "390x", has no
    // digits and comes back with an error, so the default 540 or 960 already in size never stands
    // in for it.
    if (w.ec != std::errc{} || w.ptr != text.data() + x || h.ec != std::errc{} || h.ptr != end) throw fail();
    // Both limits are included, so 64 and 8192 pass and 63 does not. A negative side parses as an
    // int and is stopped here.
    for (const int side : {size.width, size.height}) {
        if (side < kMinWindowSide || side > kMaxWindowSide) throw fail();
    }
    return size;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only the first '=' splits, so "--script=a=b" gives the value "a=b". A single-dash
        // argument stays whole, which makes "-h=1" an unknown option.
        if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        // Returns true so that the result can be assigned directly; "--headless=no" is an error,
        // not a way to switch the option off.
        auto flag = [&] {
            if (inlineValue) throw UsageError(name + " takes no value");
            return true;
        };
        // Taking the next argument moves the loop's own index, so call this once per option: a
        // second call would swallow another argument. Whatever comes next is taken, even if it
        // starts with a dash: in "--time -5" the -5 reaches ParseTime, which refuses it.
        auto value = [&] {
            // Has to come before ++i, which would otherwise index past the end of args.
            if (!inlineValue && i + 1 == args.size()) throw UsageError(name + " needs a value");
            std::string v = inlineValue ? *inlineValue : args[++i];
            if (v.empty()) throw UsageError(name + " needs a value");
            return v;
        };
        // Known names come first, since the last two branches throw for all that is left; a new
        // option has to go in above them. A match does not stop the loop, so arguments after
        // --help are still examined.
        if (name == "--help" || name == "-h")
            options.help = flag();
        else if (name == "--version")
            options.version = flag();
        else if (name == "--headless")
            options.headless = flag();
        else if (name == "--scene")
            options.scene = value();
        else if (name == "--data-dir")
            options.dataDir = value();
        else if (name == "--seed")
            options.seed = ParseSeed(value());
        else if (name == "--script")
            options.script = value();
        else if (name == "--no-ads")
            options.noAds = flag();
        else if (name == "--window-size")
            options.windowSize = ParseWindowSize(value());
        else if (name == "--screenshot-dir")
            options.screenshotDir = value();
        else if (name == "--locale")
            options.locale = value();
        else if (name == "--release-version")
            options.releaseVersion = flag();
        else if (name == "--time")
            options.time = ParseTime(value());
        else if (name == "--verbose")
            options.verbose = flag();
        else if (name.starts_with("-"))
            throw UsageError("unknown option '" + name + "'");
        else
            throw UsageError("unexpected argument '" + name + "'");
    }
    return options;
}

std::string HelpText() {
    // A raw string, so backslashes and quotes print as written, and it ends at the first closing
    // parenthesis followed directly by a quote. The defaults and ranges in it are typed by hand:
    // 540x960 repeats WindowSize, for one, and has to change with it. The text ends in a line
    // break, so the caller adds none.
    return R"(Usage: lootline [--headless] [--scene FILE] [--data-dir DIR] [--seed N] [--script FILE]
                [--screenshot-dir DIR] [--window-size WxH] [--locale CODE] [--verbose]
                [--no-ads] [--time SECONDS] [--release-version]
       lootline odds|check|audit|export|import|restore [--help] [--version] ...

Options:
  --headless        run without a window or renderer (without a display that
                    answers and without --headless, the script, by default the
                    shipped assets/scripts/demo.txt, runs offscreen instead, on a
                    fresh data folder unless one is named)
  --scene FILE      the scene to load (default: assets/scenes/main.json, the assets
                    found through LOOTLINE_ASSETS, else beside the executable at
                    ../assets, else ./assets)
  --data-dir DIR    where the player's data lives (default: LOOTLINE_DATA_DIR, else
                    the user's folder for the game)
  --seed N          the random seed, 0 to 4294967295 (default in headless runs: 1)
  --script FILE     play the steps of a script, then stop; without one the scene
                    runs until it quits, or for 10 s of game time
  --screenshot-dir DIR
                    where `screenshot NAME` saves NAME.png (default:
                    lootline-screenshots in the temporary folder)
  --window-size WxH the window's size in points (default: 540x960), also of an
                    offscreen run and its screenshots: 390x844 is a phone,
                    1200x675 a landscape window
  --locale CODE     the device language for this run, as LANG would give it
                    (ru_RU, en_US...)
  --verbose         the whole log on stderr; otherwise info lines go only to
                    lootline.log in the data folder
  --no-ads          run as a device without adverts: the game never starts
                    the advertising service
  --time SECONDS    the moment this run's ledger rows are written at (seconds
                    since 1970) in place of now, so that pictures of the
                    statistics repeat exactly
  --release-version the settings page shows the release alone (1.0.0), not the
                    commit past it, so that its pictures repeat from commit to
                    commit
  --help, -h        show this text
  --version         show the version (every tool takes it too: lootline odds
                    --version)

Script commands, one per line (# starts a comment line):
  tap PATH                          press the button there, as a player would
  type PATH TEXT                    set the input field's text
  frames N [DT]                     run N frames (of DT seconds, 0.001 to 1)
  wait SECONDS                      run frames until that much game time passed
  until PATH active|inactive [TIMEOUT]
                                    run frames until the object is so (30 s)
  expect text PATH TEXT             the Text or InputField shows TEXT
  expect active PATH true|false     the object is active in hierarchy, or not
  expect interactable PATH true|false
  set pref KEY int|float|string VALUE
                                    store a preference (at the top: before the
                                    scene starts)
  expect pref KEY VALUE|absent      the stored preference holds VALUE, or none
  expect children PATH N            the object has N children
  expect sprite PATH NAME           its Image shows that sprite ("" for none)
  expect size PATH W H              its rectangle's size, as a scene file gives it
  expect position PATH X Y          its rectangle's position
  expect value PATH V               its Slider's value
  screenshot NAME                   save the frame as NAME.png (not headless)
  advert finished|skipped|failed    answer the pending rewarded video (headless)
  expect adverts PLACEMENT N        the game asked for PLACEMENT N times (headless)
  expect opened URL                 the last address the game opened ("" for none)
Write "quoted" paths or texts to keep blanks; escapes: \" \\ \n \t.
NAME#N in a path is the Nth child named NAME (from 1): Content/InvItem#3.

Exit codes: 0 passed, 1 a step or expectation failed, 2 bad options, script or scene.
See docs/RUNNER.md for the details.
)";
}

}  // namespace lootline
