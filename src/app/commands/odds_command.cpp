/*
 * Works out what the cases and mini-games of a scene give, checks those odds by drawing when asked
 * to, and writes the result in the chosen form. RunOdds loads one scene, makes a CaseReport for
 * each matching case button and gathers the mini-games in a MinigameOdds. Each simulated case gets
 * a further scene of its own, so its draws leave the reported scene alone. All figures are ready
 * before the first one is written, and the exit code is decided last, from the p-values of the
 * tests.
 */
#include "app/commands/odds_command.h"

#include <iomanip>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/commands/chi_square.h"
#include "app/commands/minigame_odds.h"
#include "app/commands/odds_format.h"
#include "app/commands/tool_scene.h"
#include "app/options.h"
#include "case_opening/case_bttn.h"
#include "case_opening/case_odds.h"
#include "case_opening/open_case.h"
#include "player_data/items.h"

namespace lootline {
namespace {

struct Simulation {
    std::vector<std::int64_t> counts;  // per item, in the order of CaseOdds::items
    ChiSquare test;
};

// The button is borrowed from the scene in RunOdds and may be used only while that scene lives.
// The object is the path by which Simulate finds the same button in its own scene.
struct CaseReport {
    const CaseBttn* button = nullptr;
    std::string object;
    CaseOdds odds;
    std::optional<Simulation> simulation;
};

// An empty name matches every case. Otherwise the whole name must be equal, letter case included.
bool Matches(const CaseBttn& c, const std::string& object, const std::string& name) {
    return name.empty() || name == c.nameCaseEN || name == c.nameCaseRU || name == object;
}

// Opens the case through its button in a scene of its own and draws `n` strip positions
// with the case panel's own draw: what a player's openings would give, at the same odds.
Simulation Simulate(const OddsRequest& request, const std::string& object, const CaseOdds& odds) {
    // Each case starts from the requested seed in a fresh scene, instead of going on from the
    // draws of the case before it.
    ToolScene scene(request.scene, request.seed);
    auto& button = *scene.world().Find(object)->GetComponent<CaseBttn>();
    // The button opens the case before the panel is used, because the draws below are taken from
    // that panel.
    button.OpenCase();
    auto& draw = *button.panelOpenCase->GetComponent<OpenCase>();
    Simulation sim;
    // Sized in full before the loop below takes pointers into it; growing it later could move the
    // counts and leave those pointers dangling.
    sim.counts.assign(odds.items.size(), 0);
    std::vector<double> chances;
    // Where each item is counted, by its index in the catalogue: a draw costs one look.
    std::vector<std::int64_t*> countOf;
    for (std::size_t k = 0; k < odds.items.size(); ++k) {
        chances.push_back(odds.items[k].chance);
        const auto id = static_cast<std::size_t>(odds.items[k].idItems);
        // Ids may come in any order and with gaps. With ids 7 and 3, the first makes the table 8
        // long and points entry 7 at count 0, the second points entry 3 at count 1, and the other
        // entries stay null.
        if (id >= countOf.size()) countOf.resize(id + 1, nullptr);
        countOf[id] = &sim.counts[k];
    }
    for (std::int64_t i = 0; i < request.simulate; ++i) {
        // A negative id becomes a huge unsigned number here and fails the range check, as does an
        // id past the table. A draw that matches no listed item is not counted, so the counts can
        // add up to less than the number of draws.
        const auto won = static_cast<std::size_t>(draw.DrawItem());
        if (won < countOf.size() && countOf[won]) ++*countOf[won];
    }
    // Both lists follow the order of odds.items, so each count is tested against the chance of its
    // own item.
    sim.test = TestCounts(sim.counts, chances);
    return sim;
}

// The rarity is used directly as an index into kRarityOdds, so it must be a valid one.
std::string_view RarityOf(const ItemChance& item) { return kRarityOdds[item.rarity].name; }

void PrintText(const std::vector<CaseReport>& reports, std::int64_t simulated, std::ostream& out) {
    for (const CaseReport& r : reports) {
        const CaseBttn& c = *r.button;
        out << c.nameCaseEN << " (" << r.object << "): " << c.pricentCase << " p, unlocks at level "
            << c.lvlOpenCase << "\n  returns " << Percent(r.odds.returnToPlayer, 1)
            << " of its price on average: " << Fixed(r.odds.expectedValue) << " p an opening, spread "
            << Fixed(r.odds.spread) << " p\n";
        // The alignment stays set on the stream while a width lasts for one field only. That is
        // why each row sets left and right again and each field has its own width.
        out << "  " << std::left << std::setw(8) << "item" << std::setw(12) << "rarity" << std::right
            << std::setw(8) << "price" << std::setw(10) << "chance";
        if (r.simulation) out << std::setw(10) << "observed";
        out << "\n";
        for (std::size_t k = 0; k < r.odds.items.size(); ++k) {
            const ItemChance& item = r.odds.items[k];
            out << "  " << std::left << std::setw(8) << item.idItems << std::setw(12) << RarityOf(item)
                << std::right << std::setw(8) << item.price << std::setw(10) << Percent(item.chance);
            // Printed with the same number of digits as the chance beside it, so the two can be
            // compared directly.
            if (r.simulation)
                out << std::setw(10)
                    << Percent(static_cast<double>(r.simulation->counts[k]) / static_cast<double>(simulated));
            out << "\n";
        }
        out << "  " << std::left << std::setw(12) << "rarity" << std::right << std::setw(10) << "opening"
            << std::setw(10) << "in 10" << std::setw(10) << "in 50" << std::setw(10) << "in 100"
            << std::setw(14) << "first after"
            << "\n";
        for (const RarityChances& rc : r.odds.rarities) {
            out << "  " << std::left << std::setw(12) << kRarityOdds[rc.rarity].name << std::right
                << std::setw(10) << Percent(rc.chance, 1) << std::setw(10) << Percent(rc.within10, 1)
                << std::setw(10) << Percent(rc.within50, 1) << std::setw(10) << Percent(rc.within100, 1)
                << std::setw(14) << Fixed(rc.openingsToFirst) << "\n";
        }
        if (r.simulation) {
            const ChiSquare& t = r.simulation->test;
            out << "  " << simulated << " openings drawn: chi-square " << Fixed(t.statistic, 2) << " on "
                << t.degreesOfFreedom << " degrees of freedom, p = " << Fixed(t.pValue, 4)
                << (t.pValue < kDepartureP ? ": DEPARTS FROM THE STATED ODDS" : "") << "\n";
        }
        out << "\n";
    }
}

nlohmann::json CasesJson(const std::vector<CaseReport>& reports, std::int64_t simulated) {
    nlohmann::json cases = nlohmann::json::array();
    for (const CaseReport& r : reports) {
        nlohmann::json c = {{"name", r.button->nameCaseEN},
                            {"nameRU", r.button->nameCaseRU},
                            {"object", r.object},
                            {"price", r.button->pricentCase},
                            {"level", r.button->lvlOpenCase},
                            {"expectedValue", r.odds.expectedValue},
                            {"returnToPlayer", r.odds.returnToPlayer},
                            {"spread", r.odds.spread}};
        for (std::size_t k = 0; k < r.odds.items.size(); ++k) {
            const ItemChance& item = r.odds.items[k];
            nlohmann::json line = {{"idItems", item.idItems},
                                   {"rarity", RarityOf(item)},
                                   {"price", item.price},
                                   {"chance", item.chance}};
            // A raw count, unlike the text's percentage. The reader divides it by the "openings"
            // of the simulation: 30 of 1000 is a share of 0.03.
            if (r.simulation) line["observed"] = r.simulation->counts[k];
            c["items"].push_back(line);
        }
        for (const RarityChances& rc : r.odds.rarities) {
            c["rarities"].push_back({{"rarity", kRarityOdds[rc.rarity].name},
                                     {"chance", rc.chance},
                                     {"atLeastOnceIn10", rc.within10},
                                     {"atLeastOnceIn50", rc.within50},
                                     {"atLeastOnceIn100", rc.within100},
                                     {"openingsToFirst", rc.openingsToFirst}});
        }
        if (r.simulation) {
            c["simulation"] = {{"openings", simulated},
                               {"chiSquare", r.simulation->test.statistic},
                               {"degreesOfFreedom", r.simulation->test.degreesOfFreedom},
                               {"pValue", r.simulation->test.pValue}};
        }
        cases.push_back(c);
    }
    return cases;
}

// The first report decides the heading for all of them. This holds because every report comes from
// one request, so either all are simulated or none is.
void PrintCsv(const std::vector<CaseReport>& reports, std::ostream& out) {
    out << "case,object,casePrice,idItems,rarity,price,chance"
        << (reports.empty() || !reports[0].simulation ? "" : ",observed") << "\n";
    for (const CaseReport& r : reports) {
        for (std::size_t k = 0; k < r.odds.items.size(); ++k) {
            const ItemChance& item = r.odds.items[k];
            out << CsvField(r.button->nameCaseEN) << "," << CsvField(r.object) << "," << r.button->pricentCase
                << "," << item.idItems << "," << RarityOf(item) << "," << item.price << "," << item.chance;
            if (r.simulation) out << "," << r.simulation->counts[k];
            out << "\n";
        }
    }
}

}  // namespace

// A std::exception from loading, working out or writing ends in the same message and
// kExitBadInput. A departure found by a simulation is no such error: the full report is written
// first and only the exit code tells of it.
int RunOdds(const OddsRequest& request, std::ostream& out, std::ostream& err) {
    std::vector<CaseReport> reports;
    MinigameOdds games;
    try {
        ToolScene scene(request.scene, request.seed);
        // One case asked for is that case alone.
        const auto wanted = [&](std::string_view part) {
            // A part named in request.only is reported alone. Without one, the cases are always
            // wanted, and the mini-games only when no case name was given: naming a case leaves
            // out crafting, contracts and the wheel.
            return request.only == part ||
                   (request.only.empty() && (part == "cases" || request.caseName.empty()));
        };
        if (wanted("cases")) {
            const Items& catalogue = FindCatalogue(scene.world().platform());
            for (CaseBttn* c : scene.All<CaseBttn>()) {
                const std::string object = PathOf(c->gameObject());
                if (!Matches(*c, object, request.caseName)) continue;
                CaseReport report{c, object, OddsOfCase(c->itemsCase, c->pricentCase, catalogue),
                                  std::nullopt};
                // The odds have to be in the report already, since the simulation counts and tests
                // against them.
                if (request.simulate > 0) report.simulation = Simulate(request, object, report.odds);
                reports.push_back(std::move(report));
            }
            // Reached when the scene has no case buttons or when none matches the name; the
            // message gives the name only if one was asked for.
            if (reports.empty()) {
                err << "lootline odds: " << scene.file() << " has no case"
                    << (request.caseName.empty() ? "" : " named \"" + request.caseName + "\"") << "\n";
                return kExitBadInput;
            }
        }
        if (wanted("crafting")) games.recipes = OddsOfRecipes(scene, request);
        if (wanted("contracts")) games.contract = OddsOfContract(scene, request);
        if (wanted("wheel")) {
            // The wheel comes before the spins, which are tested against its shares. Without
            // colours there is nothing to test, so no spins are made.
            games.wheel = OddsOfWheel(scene);
            if (request.simulate > 0 && !games.wheel.empty())
                games.spins = SimulateSpins(request, games.wheel);
        }
        // Any format other than json or csv is written as text.
        if (request.format == "json") {
            nlohmann::json all = ToJson(games);
            if (!reports.empty()) all["cases"] = CasesJson(reports, request.simulate);
            out << all.dump(2) << "\n";
        } else if (request.format == "csv") {
            if (!reports.empty()) PrintCsv(reports, out);
            PrintCsv(games, out);
        } else {
            PrintText(reports, request.simulate, out);
            PrintText(games, request.simulate, out);
        }
    } catch (const std::exception& e) {
        err << "lootline odds: " << e.what() << "\n";
        return kExitBadInput;
    }
    // The scene ended with the try block, so the button pointers in the reports are no longer
    // valid here. Only the test results, which the reports own, may be read.
    for (const CaseReport& r : reports) {
        if (r.simulation && r.simulation->test.pValue < kDepartureP) return kExitFailed;
    }
    return games.Departs() ? kExitFailed : kExitOk;
}

}  // namespace lootline
