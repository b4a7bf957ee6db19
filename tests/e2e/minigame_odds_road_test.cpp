// The odds that the contract page and the crafting panel show before the player commits, in
// both languages, played through the shipped scene and the runner as a player would.

#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "support/run_game.h"
#include "support/temp_dir.h"

namespace lootline::testing {
namespace {

// Three of the dearest item (118000), five of one of 15 and three of one of 320, in list order.
const std::string kOwned =
    "<root>\n"
    "  <InventoryDrop id=\"2\" idItems=\"74\" />\n  <InventoryDrop id=\"3\" idItems=\"74\" />\n"
    "  <InventoryDrop id=\"4\" idItems=\"74\" />\n  <InventoryDrop id=\"5\" idItems=\"10\" />\n"
    "  <InventoryDrop id=\"6\" idItems=\"10\" />\n  <InventoryDrop id=\"7\" idItems=\"10\" />\n"
    "  <InventoryDrop id=\"8\" idItems=\"10\" />\n  <InventoryDrop id=\"9\" idItems=\"10\" />\n"
    "  <InventoryDrop id=\"10\" idItems=\"32\" />\n  <InventoryDrop id=\"11\" idItems=\"32\" />\n"
    "  <InventoryDrop id=\"12\" idItems=\"32\" />\n"
    "</root>\n";

// One language's worth of expected labels. The Rule texts are read with nothing selected, the None
// texts when no item's price fits either side, the Window texts when both sides have items, and
// the Two and Five texts after that many craft items are chosen.
struct Texts {
    const char* language;
    const char* dearerRule;
    const char* cheaperRule;
    const char* dearerNone;
    const char* cheaperNone;
    const char* dearerWindow;
    const char* cheaperWindow;
    const char* exactTwo;
    // Carries no average, unlike the text for five items, where slots 1 to 4 each hold an item of
    // 15 and the average is therefore 15.
    const char* failureTwo;
    const char* exactFive;
    const char* failureFive;
};

const Texts kTexts[] = {
    {"EN", "Dearer, 50.1%: above the amount, up to one and a half times it",
     "Cheaper, 49.9%: at most the amount, above half of it",
     "Dearer, 50.1%: no item from 354001 to 531000 р., the trade is refused",
     "Cheaper, 49.9%: no item from 177001 to 354000 р., the trade is refused",
     "Dearer, 50.1%: from 961 to 1440 р., 3 items at 16.7% each",
     "Cheaper, 49.9%: from 481 to 960 р., 6 items at 8.3% each", "exactly 3001 in 10000 rolls (30.01%)",
     "On failure one item of slots 1 to 4 comes back, 25% each; the rest are spent",
     "exactly 6001 in 10000 rolls (60.01%)",
     "On failure one item of slots 1 to 4 comes back, 25% each, worth 15 р. on average; the rest are spent"},
    {"RU", "Дороже, 50,1%: дороже суммы, но не дороже полуторной суммы",
     "Дешевле, 49,9%: не дороже суммы, но дороже её половины",
     "Дороже, 50,1%: нет предметов от 354001 до 531000 р., обмен не состоится",
     "Дешевле, 49,9%: нет предметов от 177001 до 354000 р., обмен не состоится",
     "Дороже, 50,1%: от 961 до 1440 р., предметов: 3, по 16,7%",
     "Дешевле, 49,9%: от 481 до 960 р., предметов: 6, по 8,3%", "точно: 3001 из 10000 бросков (30,01%)",
     "При неудаче вернётся один предмет из ячеек 1–4, по 25%; остальные сгорят",
     "точно: 6001 из 10000 бросков (60,01%)",
     "При неудаче вернётся один предмет из ячеек 1–4, по 25%, в среднем на 15 р.; остальные сгорят"},
};

// Builds the runner's script with one command per line; the order matters, since each expectation
// reads the state left by the taps before it.
std::string Script(const Texts& t) {
    const std::string page = "Canvas/Center/MiniGamesContracts/";
    const std::string list = page + "List/Content/ContractItem#";
    const std::string craft = "Canvas/Center/MiniGamesCraft/PanelCrafting/";
    // The text goes between double quotes unescaped, so an expected text must not contain a double
    // quote or a line break.
    const auto expect = [](const std::string& path, const char* text) {
        return "expect text " + path + " \"" + text + "\"\n";
    };
    // 12 is the highest save id in the inventory above, so the preference agrees with the file.
    std::string s = "set pref Language string " + std::string(t.language) + "\nset pref id int 12\n";
    s += "until Loading inactive\ntap Canvas/NavBar/Games\nframes 1\ntap "
         "Canvas/Center/Games/Contracts\nframes 2\n";
    s += expect(page + "Controls/Dearer", t.dearerRule) + expect(page + "Controls/Cheaper", t.cheaperRule);
    for (const char* i : {"1", "2", "3"}) s += "tap " + list + i + "\n";
    s += "frames 1\n" + expect(page + "Controls/Dearer", t.dearerNone) +
         expect(page + "Controls/Cheaper", t.cheaperNone);
    // Tapping 1 to 3 again takes the dearest items back out, and 9 to 11 are the three of 320, so
    // the sum falls from 354000 to 960.
    for (const char* i : {"1", "2", "3", "9", "10", "11"}) s += "tap " + list + i + "\n";
    s += "frames 1\n" + expect(page + "Controls/Dearer", t.dearerWindow) +
         expect(page + "Controls/Cheaper", t.cheaperWindow);
    s += "tap " + page + "Controls/Back\nframes 1\ntap Canvas/Center/Games/Craft\nframes 1\n";
    // With a recipe open but no items chosen, the exact chance has to be blank.
    s += "tap Canvas/Center/MiniGamesCraft/ItemsCraft/Recipes/Recipe26\nframes 2\n" +
         expect(craft + "Exact", "");
    for (const char* i : {"4", "5"}) s += "tap " + craft + "List/Content/CraftItem#" + i + "\n";
    s += "frames 1\n" + expect(craft + "Exact", t.exactTwo) + expect(craft + "Failure", t.failureTwo);
    // These join the two already chosen, making five.
    for (const char* i : {"6", "7", "8"}) s += "tap " + craft + "List/Content/CraftItem#" + i + "\n";
    s += "frames 1\n" + expect(craft + "Exact", t.exactFive) + expect(craft + "Failure", t.failureFive);
    return s;
}

// Three items of 118000 make 354000, past what either side holds; three of 320 make 960. Five
// items of 15 for a target of 160 give 60%, the cap, and two of them 30%.
TEST(MinigameOddsRoad, TheContractSidesAndTheCraftsExactChanceShowBeforeThePlayerCommits) {
    for (const Texts& t : kTexts) {
        SCOPED_TRACE(t.language);
        // A fresh folder for each language keeps the first run's saved data out of the second.
        TempDir data;
        std::ofstream(data / "Date.xml") << kOwned;
        // The temporary stream closes at the end of the statement, so the script is fully on disk
        // before the game starts.
        std::ofstream(data / "odds.txt") << Script(t);
        const Finished run = RunGame("--headless --script '" + (data / "odds.txt").string() +
                                     "' --data-dir '" + data.str() + "'");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        // Every script line counts as one step, 42 in all, so a run that ends early cannot pass on
        // its exit code alone. Adding or removing a line in the script means changing this number.
        EXPECT_NE(run.output.find("42 steps passed"), std::string::npos) << run.output;
    }
}

}  // namespace
}  // namespace lootline::testing
