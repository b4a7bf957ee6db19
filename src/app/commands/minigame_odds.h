#pragma once

#include <cstdint>
#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/commands/chi_square.h"
#include "minigames/craft_chance.h"
#include "minigames/wheel_odds.h"

namespace lootline {

class ToolScene;
struct OddsRequest;

// Observed outcomes beside the chances they should follow.
struct Observed {
    std::vector<std::string> outcomes;
    std::vector<double> chances;
    std::vector<std::int64_t> counts;
    ChiSquare test;
};

// A recipe of the crafting page: the chance at every total of the slots, as the game rolls it.
struct RecipeOdds {
    std::string object;
    std::int32_t target = 0;
    std::int32_t targetPrice = 0;
    std::vector<CraftChanceBand> bands;
    // Simulated with five of one item: which, the chance it gives, and what the crafts gave.
    std::int32_t stakeItem = 0;
    std::int32_t stakeChance = 0;
    std::optional<Observed> simulation;
};

// A contract of three of one item: each side's chance, price window and candidates.
struct ContractSide {
    bool dearer = true;
    double chance = 0;
    std::int64_t floor = 0;
    std::int64_t ceiling = 0;
    std::vector<std::int32_t> candidates;
};

struct ContractOdds {
    std::int32_t stakeItem = 0;
    std::int64_t amount = 0;
    ContractSide sides[2];
    std::optional<Observed> simulation;
};

// One colour of the wheel: its share of the circle, its payout and its return to player.
struct ColorOdds {
    std::string name;
    double share = 0;
    std::int32_t payout = 0;
    double returnToPlayer = 0;
};

// Everything the mini-games print.
struct MinigameOdds {
    std::vector<RecipeOdds> recipes;
    std::optional<ContractOdds> contract;
    std::vector<ColorOdds> wheel;
    // With `simulate`, what that many spins of the scene's own wheel landed on.
    std::optional<Observed> spins;

    // Whether a simulation departed from its stated odds.
    bool Departs() const;
};

// Every recipe in the scene; with `simulate`, that many crafts of each drawn by the page's own
// draw, on a scene of its own whose page holds five items put in its slots by taps.
std::vector<RecipeOdds> OddsOfRecipes(ToolScene& scene, const OddsRequest& request);
// The contract of three of the item whose three come nearest `request.amount`.
std::optional<ContractOdds> OddsOfContract(ToolScene& scene, const OddsRequest& request);
// Every colour of the bet page.
std::vector<ColorOdds> OddsOfWheel(ToolScene& scene);
// `request.simulate` spins of the wheel, each from its page shown anew as every bet shows it,
// shared among a few processes, each with a scene of its own: the colour the pointer named,
// against each colour's share.
Observed SimulateSpins(const OddsRequest& request, const std::vector<ColorOdds>& colours);

// The three forms of `lootline odds`, after the cases.
void PrintText(const MinigameOdds& odds, std::int64_t simulated, std::ostream& out);
nlohmann::json ToJson(const MinigameOdds& odds);
void PrintCsv(const MinigameOdds& odds, std::ostream& out);

}  // namespace lootline
