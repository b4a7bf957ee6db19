#include <iostream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run_headless.h"

int main(int argc, char** argv) {
    lootline::Options options;
    try {
        options = lootline::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const lootline::UsageError& e) {
        std::cerr << "lootline: " << e.what() << "\nTry 'lootline --help'.\n";
        return lootline::kExitBadInput;
    }
    if (options.help) {
        std::cout << lootline::HelpText();
        return lootline::kExitOk;
    }
    // The window backend is still being built; until it is, every run is headless.
    return lootline::RunHeadless(options, std::cout, std::cerr);
}
