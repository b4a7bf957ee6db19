#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace lootline {

struct OddsRequest {
    std::string scene;          // empty: the shipped scene
    std::string caseName;       // empty: every case; else its English or Russian name or its object's name
    std::int64_t simulate = 0;  // openings, crafts, contracts to run through the game's own code, each
    std::uint32_t seed = 1;
    std::string format = "text";  // text, json or csv
    std::int64_t amount = 1000;   // the contract amount, near which the contract shown and simulated is made
    std::string only = {};        // empty: everything; else "cases", "crafting", "contracts" or "wheel"
};

// `lootline odds`: what every case, recipe, contract and wheel colour gives and how often,
// worked out from the game's own tables and, with `simulate`, drawn by the game's own code and
// tested against them. With `caseName`, that case alone. Returns the exit code:
// 0, 1 when a simulation departs from its stated odds, 2 when the scene does not load or
// names no such case.
int RunOdds(const OddsRequest& request, std::ostream& out, std::ostream& err);

}  // namespace lootline
