/*
 * Writes one set of mini-game odds as text, JSON or CSV, and decides whether a simulation in it
 * departs from its stated chances. The three writers walk the same MinigameOdds in the same order:
 * recipes, contract, wheel. A section with no data is left out, and simulated figures appear only
 * where their optional is set. The success probability of a recipe band comes from one helper in
 * all three forms, so they cannot disagree about it.
 */
#include <iomanip>
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/commands/minigame_odds.h"
#include "app/commands/odds_format.h"

namespace lootline {
namespace {

// The outcomes, chances and counts are parallel lists: index k must mean the same outcome in all
// three. The simulated number divides each count, so it must be above zero and be the number of
// draws behind the counts: 250 of 1000 prints as 25.000%.
void PrintObserved(const Observed& seen, std::int64_t simulated, const char* what, std::ostream& out) {
    for (std::size_t k = 0; k < seen.outcomes.size(); ++k) {
        out << "    " << std::left << std::setw(26) << seen.outcomes[k] << std::right << std::setw(10)
            << Percent(seen.chances[k]) << std::setw(10)
            << Percent(static_cast<double>(seen.counts[k]) / static_cast<double>(simulated)) << "\n";
    }
    // The note uses the same strict comparison as Departs, so the printed text and the exit code
    // agree; a p-value of exactly kDepartureP is not a departure.
    out << "    " << simulated << " " << what << ": chi-square " << Fixed(seen.test.statistic, 2) << " on "
        << seen.test.degreesOfFreedom << " degrees of freedom, p = " << Fixed(seen.test.pValue, 4)
        << (seen.test.pValue < kDepartureP ? ": DEPARTS FROM THE STATED ODDS" : "") << "\n";
}

nlohmann::json ObservedJson(const Observed& seen) {
    // Made an array at once, so that an empty list of outcomes is written as [] and not as null.
    nlohmann::json outcomes = nlohmann::json::array();
    for (std::size_t k = 0; k < seen.outcomes.size(); ++k)
        outcomes.push_back(
            {{"outcome", seen.outcomes[k]}, {"chance", seen.chances[k]}, {"observed", seen.counts[k]}});
    // The observed values above are raw counts, while each chance is a fraction of 1.
    return {{"outcomes", outcomes},
            {"chiSquare", seen.test.statistic},
            {"degreesOfFreedom", seen.test.degreesOfFreedom},
            {"pValue", seen.test.pValue}};
}

// The share of all craft rolls that succeed at a shown chance. It is counted from the rolls and
// need not equal chance / 100, which is why the tables give both figures. The cast keeps the
// division in floating point.
double SuccessOf(std::int32_t chance) {
    return static_cast<double>(SucceedingCraftRolls(chance)) / kCraftRolls;
}

}  // namespace

// A part that was not simulated has no test and cannot depart. One departing simulation is enough
// to answer true.
bool MinigameOdds::Departs() const {
    for (const RecipeOdds& r : recipes) {
        if (r.simulation && r.simulation->test.pValue < kDepartureP) return true;
    }
    if (spins && spins->test.pValue < kDepartureP) return true;
    return contract && contract->simulation && contract->simulation->test.pValue < kDepartureP;
}

void PrintText(const MinigameOdds& odds, std::int64_t simulated, std::ostream& out) {
    for (const RecipeOdds& r : odds.recipes) {
        out << "Craft of item " << r.target << " (" << r.object << "), priced " << r.targetPrice
            << " p: a failure gives back one of slots 1 to " << kKeptSlotChoices << ", each "
            << Percent(1.0 / kKeptSlotChoices, 0) << "\n";
        out << "  " << std::left << std::setw(24) << "total of the five" << std::right << std::setw(8)
            << "shown" << std::setw(12) << "succeeds"
            << "\n";
        // Width 7 and the percent sign together fill the 8 characters of the "shown" heading; the
        // payout of the wheel and its "x" do the same under "pays".
        for (const CraftChanceBand& b : r.bands) {
            const std::string totals = std::to_string(b.fromTotal) + " to " + std::to_string(b.toTotal);
            out << "  " << std::left << std::setw(24) << totals << std::right << std::setw(7) << b.chance
                << "%" << std::setw(12) << Percent(SuccessOf(b.chance), 2) << "\n";
        }
        if (r.simulation) {
            out << "  crafted with five of item " << r.stakeItem << ", shown chance " << r.stakeChance
                << "%:\n";
            PrintObserved(*r.simulation, simulated, "crafts", out);
        }
        out << "\n";
    }
    if (const auto& c = odds.contract) {
        out << "Contract of three of item " << c->stakeItem << ", amount " << c->amount << " p\n";
        // The floor lies outside the price window and the ceiling inside it, so a floor of 100 and
        // a ceiling of 150 print as 101 to 150.
        for (const ContractSide& side : c->sides) {
            out << "  " << (side.dearer ? "dearer " : "cheaper") << " side " << Percent(side.chance, 1)
                << ": prices " << side.floor + 1 << " to " << side.ceiling << ", ";
            // The empty side is taken first because the side's chance is divided by its number of
            // candidates: 0.6 shared by 4 items prints as 15.000% each.
            if (side.candidates.empty())
                out << "no item: the contract is refused\n";
            else
                out << side.candidates.size() << " items at "
                    << Percent(side.chance / static_cast<double>(side.candidates.size())) << " each\n";
        }
        if (c->simulation) PrintObserved(*c->simulation, simulated, "contracts", out);
        out << "\n";
    }
    if (!odds.wheel.empty()) {
        out << "Wheel\n  " << std::left << std::setw(14) << "colour" << std::right << std::setw(10) << "share"
            << std::setw(8) << "pays" << std::setw(10) << "returns"
            << "\n";
        for (const ColorOdds& c : odds.wheel) {
            out << "  " << std::left << std::setw(14) << c.name << std::right << std::setw(10)
                << Percent(c.share) << std::setw(7) << c.payout << "x" << std::setw(10)
                << Percent(c.returnToPlayer, 1) << "\n";
        }
        if (odds.spins) {
            out << "  the real wheel spun, each from its page shown anew\n";
            PrintObserved(*odds.spins, simulated, "spins", out);
        }
        out << "\n";
    }
}

// A section's array is made by its first push_back, which turns a null value into an array. A
// section without entries therefore has no key at all, and readers must allow for that.
nlohmann::json ToJson(const MinigameOdds& odds) {
    nlohmann::json all = nlohmann::json::object();
    for (const RecipeOdds& r : odds.recipes) {
        nlohmann::json recipe = {{"object", r.object},
                                 {"target", r.target},
                                 {"targetPrice", r.targetPrice},
                                 {"keptSlotChance", 1.0 / kKeptSlotChoices}};
        for (const CraftChanceBand& b : r.bands)
            recipe["bands"].push_back({{"fromTotal", b.fromTotal},
                                       {"toTotal", b.toTotal},
                                       {"shownChance", b.chance},
                                       {"successProbability", SuccessOf(b.chance)}});
        if (r.simulation) {
            // This assignment replaces the whole value, so the two stake fields have to be added
            // after it.
            recipe["simulation"] = ObservedJson(*r.simulation);
            recipe["simulation"]["stakeItem"] = r.stakeItem;
            recipe["simulation"]["shownChance"] = r.stakeChance;
        }
        all["crafting"].push_back(recipe);
    }
    if (const auto& c = odds.contract) {
        nlohmann::json contract = {{"stakeItem", c->stakeItem}, {"amount", c->amount}};
        for (const ContractSide& side : c->sides)
            contract["sides"].push_back({{"side", side.dearer ? "dearer" : "cheaper"},
                                         {"chance", side.chance},
                                         {"fromPrice", side.floor + 1},
                                         {"toPrice", side.ceiling},
                                         {"candidates", side.candidates}});
        if (c->simulation) contract["simulation"] = ObservedJson(*c->simulation);
        all["contract"] = contract;
    }
    for (const ColorOdds& c : odds.wheel)
        all["wheel"].push_back({{"colour", c.name},
                                {"share", c.share},
                                {"payout", c.payout},
                                {"returnToPlayer", c.returnToPlayer}});
    if (odds.spins) all["wheelSimulation"] = ObservedJson(*odds.spins);
    return all;
}

// Each table begins with a blank line and its own header, so that several can follow one another,
// or the case table, in one stream. Chances are written as fractions of 1, not as percentages.
void PrintCsv(const MinigameOdds& odds, std::ostream& out) {
    if (!odds.recipes.empty())
        out << "\nrecipe,target,targetPrice,fromTotal,toTotal,shownChance,successProbability\n";
    for (const RecipeOdds& r : odds.recipes) {
        for (const CraftChanceBand& b : r.bands)
            out << CsvField(r.object) << "," << r.target << "," << r.targetPrice << "," << b.fromTotal << ","
                << b.toTotal << "," << b.chance << "," << SuccessOf(b.chance) << "\n";
    }
    if (const auto& c = odds.contract) {
        out << "\ncontractAmount,side,sideChance,fromPrice,toPrice,idItems,chance\n";
        // One row is written per candidate, so a side without candidates gives no row and its
        // division by the candidate count is not reached.
        for (const ContractSide& side : c->sides) {
            for (const std::int32_t item : side.candidates)
                out << c->amount << "," << (side.dearer ? "dearer" : "cheaper") << "," << side.chance << ","
                    << side.floor + 1 << "," << side.ceiling << "," << item << ","
                    << side.chance / static_cast<double>(side.candidates.size()) << "\n";
        }
    }
    if (!odds.wheel.empty()) {
        out << "\ncolour,share,payout,returnToPlayer" << (odds.spins ? ",observed" : "") << "\n";
        // Goes by index because the observed counts are matched to the colours by position: the
        // spins must hold one count per colour, in the wheel's order. The extra field depends on
        // the same test as the extra heading, which keeps the columns aligned.
        for (std::size_t k = 0; k < odds.wheel.size(); ++k) {
            const ColorOdds& c = odds.wheel[k];
            out << CsvField(c.name) << "," << c.share << "," << c.payout << "," << c.returnToPlayer;
            if (odds.spins) out << "," << odds.spins->counts[k];
            out << "\n";
        }
    }
}

}  // namespace lootline
