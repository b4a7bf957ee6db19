/*
 * Runs the program: a command gets the arguments first, and what is not a command is read as
 * options for a headless or a windowed run. The exit code is whatever the chosen path returns.
 * LOOTLINE_WINDOW_MODULE decides at build time whether the fonts and the window come from the
 * module or are used directly.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/commands/commands.h"
#include "app/options.h"
#include "app/run_headless.h"
#include "app/run_window.h"
#include "app/window_module.h"
#include "engine/services/build_version.h"
#ifndef LOOTLINE_WINDOW_MODULE
#include "engine/sdl/font_set.h"
#endif

namespace {

// The fonts `lootline check` measures labels by: the window module's, where the program keeps
// SDL out of itself.
std::unique_ptr<lootline::engine::TextMetrics> OpenFonts(const std::string& fontsDir, lootline::Log& log,
                                                         [[maybe_unused]] std::string& why) {
#ifdef LOOTLINE_WINDOW_MODULE
    return lootline::FontsFromModule(fontsDir, log, why);
#else
    return std::make_unique<lootline::engine::FontSet>(fontsDir, log);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Tests whether there is a code, not its value, so a command that ends with 0 still stops
    // here.
    if (const auto code = lootline::RunCommand(args, std::cout, std::cerr, OpenFonts)) return *code;
    lootline::Options options;
    try {
        options = lootline::ParseOptions(args);
    } catch (const lootline::UsageError& e) {
        std::cerr << "lootline: " << e.what() << "\nTry 'lootline --help'.\n";
        return lootline::kExitBadInput;
    }
    // The whole line is parsed by now, so --help beside an unknown option ends in the error above;
    // beside --version, help wins.
    if (options.help) {
        std::cout << lootline::HelpText();
        return lootline::kExitOk;
    }
    if (options.version) {
        std::cout << lootline::engine::VersionLine() << "\n";
        return lootline::kExitOk;
    }
    if (options.headless) return lootline::RunHeadless(options, std::cout, std::cerr);
#ifdef LOOTLINE_WINDOW_MODULE
    return lootline::RunWindowFromModule(options, std::cout, std::cerr);
#else
    return lootline::RunWindow(options, std::cout, std::cerr);
#endif
}
