/*
 * Turns a command line into one run of a tool. RunCommand compares the first argument with a fixed
 * list of names and gives back nothing when none matches, so the caller can go on as the game. On
 * a match it binds local variables to the options of the subcommands, lets CLI11 fill those of the
 * chosen one, and hands them to that tool's Run function, whose result becomes the exit code.
 * Help, version and parse errors end the call before a tool starts.
 */
#include "app/commands/commands.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <ostream>
#include <sstream>

#include "app/commands/audit_command.h"
#include "app/commands/check_command.h"
#include "app/commands/odds_command.h"
#include "app/commands/restore_command.h"
#include "app/commands/save_commands.h"
#include "app/options.h"
#include "engine/services/build_version.h"

namespace lootline {
namespace {

// RunCommand tests the first argument against these names before it builds the parser, so a
// subcommand added below stays out of reach until its name stands here too.
constexpr const char* kTools[] = {"odds", "check", "export", "import", "audit", "restore"};

// CLI11 keeps references to the fields of odds and writes them during the parse, so the request
// must still exist then; an option that is not given leaves its field as it was.
void AddOdds(CLI::App& app, OddsRequest& odds) {
    CLI::App* cmd = app.add_subcommand(
        "odds",
        "what every case, recipe, contract and wheel colour gives and how often, from the game's own odds");
    cmd->add_option("--scene", odds.scene, "the scene to read (default: the shipped one)");
    cmd->add_option("--case", odds.caseName, "one case, by its English or Russian name or its object");
    cmd->add_option(
           "--simulate", odds.simulate,
           "run N openings of each case, crafts of each recipe and contracts through the game's code")
        ->check(CLI::NonNegativeNumber);
    cmd->add_option("--amount", odds.amount,
                    "the contract amount to show and simulate, near which it is made (default 1000)")
        ->check(CLI::Range(std::int64_t{501}, std::int64_t{1000000}));
    cmd->add_option("--only", odds.only, "one part of the report: cases, crafting, contracts or wheel")
        ->check(CLI::IsMember({"cases", "crafting", "contracts", "wheel"}));
    cmd->add_option("--seed", odds.seed, "the random seed of the simulation (default 1)");
    cmd->add_option("--format", odds.format, "text, json or csv")
        ->check(CLI::IsMember({"text", "json", "csv"}));
}

void AddCheck(CLI::App& app, CheckRequest& check) {
    CLI::App* cmd = app.add_subcommand("check", "check the designer data of a scene; exit 0 when sound");
    cmd->add_option("--scene", check.scene, "the scene to check (default: the shipped one)");
}

void AddSave(CLI::App& app, const char* name, const char* what, SaveRequest& save) {
    CLI::App* cmd = app.add_subcommand(name, what);
    cmd->add_option("file", save.file, "the save file")->required();
    cmd->add_option("--data-dir", save.dataDir, "the player's data folder (default: the game's own)");
}

void AddDataDirCommand(CLI::App& app, const char* name, const char* what,
                       std::optional<std::string>& dataDir) {
    CLI::App* cmd = app.add_subcommand(name, what);
    cmd->add_option("--data-dir", dataDir, "the player's data folder (default: the game's own)");
}

}  // namespace

std::optional<int> RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                              const FontOpener& fonts) {
    // Emptiness is tested first because front() on an empty vector is undefined.
    if (args.empty() || std::find(std::begin(kTools), std::end(kTools), args.front()) == std::end(kTools))
        return std::nullopt;
    CLI::App app("lootline's tools", "lootline");
    app.require_subcommand(1);
    OddsRequest odds;
    CheckRequest check;
    check.fonts = fonts;
    AddOdds(app, odds);
    AddCheck(app, check);
    SaveRequest exported, imported;
    AddSave(app, "export", "write the player's whole progress into one file", exported);
    AddSave(app, "import", "restore the player's progress from a file that export wrote", imported);
    std::optional<std::string> auditDir, restoreDir;
    AddDataDirCommand(app, "audit", "replay the player's ledger against the balance and Date.xml", auditDir);
    AddDataDirCommand(app, "restore",
                      "put the newest good kept version of an unreadable Date.xml in its place", restoreDir);
    // The empty filter yields every defined subcommand; a call without an argument would yield
    // those already parsed, and there are none yet.
    for (CLI::App* tool : app.get_subcommands({}))
        tool->set_version_flag("--version", engine::VersionLine(), "show the version");
    // CLI11 throws its help and version requests as kinds of ParseError, so their handlers must
    // stand before the general one, or both would end as bad input.
    try {
        // CLI11 reads its arguments last to first.
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out << app.get_subcommand(args.front())->help();
        return kExitOk;
    } catch (const CLI::CallForVersion&) {
        out << engine::VersionLine() << "\n";
        return kExitOk;
    } catch (const CLI::ParseError& e) {
        err << "lootline " << args.front() << ": " << e.what() << "\n";
        return kExitBadInput;
    }
    if (app.got_subcommand("export")) return RunExport(exported, out, err);
    if (app.got_subcommand("import")) return RunImport(imported, out, err);
    if (app.got_subcommand("audit")) return RunAudit(auditDir, out, err);
    if (app.got_subcommand("restore")) return RunRestore(restoreDir, out, err);
    if (app.got_subcommand("odds")) return RunOdds(odds, out, err);
    // Exactly one subcommand is required, so with the other five ruled out this one is check.
    return RunCheck(check, out, err);
}

}  // namespace lootline
