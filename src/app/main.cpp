#include <iostream>
#include <string>
#include <vector>

#include "app/audit.h"
#include "app/options.h"
#include "app/run_headless.h"
#include "app/run_window.h"
#include "engine/services/data_dir.h"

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
    if (options.command == "audit") {
        try {
            return lootline::RunAudit(lootline::engine::ResolveDataDir(options.dataDir), std::cout, std::cerr);
        } catch (const std::exception& e) {
            std::cerr << "lootline audit: " << e.what() << "\n";
            return lootline::kExitBadInput;
        }
    }
    if (options.headless) return lootline::RunHeadless(options, std::cout, std::cerr);
    return lootline::RunWindow(options, std::cout, std::cerr);
}
