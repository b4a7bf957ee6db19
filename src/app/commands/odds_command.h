#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace lootline {

struct OddsRequest {
    std::string scene;         // empty: the shipped scene
    std::string caseName;      // empty: every case; else its English or Russian name or its object's name
    std::int64_t simulate = 0;  // openings to draw through the game's own code, per case
    std::uint32_t seed = 1;
    std::string format = "text";  // text, json or csv
};

// `lootline odds`: what every case gives and how often, worked out from the odds table and,
// with `simulate`, drawn by the game's own draw and tested against it. Returns the exit code:
// 0, 1 when a simulated case departs from its stated odds, 2 when the scene does not load or
// names no such case.
int RunOdds(const OddsRequest& request, std::ostream& out, std::ostream& err);

}  // namespace lootline
