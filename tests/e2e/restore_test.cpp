// An inventory file that cannot be read, met as a player meets it: the shipped game offers its
// last good version, in the player's language, and going on from it leaves nothing unexplained.
// `lootline restore` does the same from the command line.

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "player_data/player_data_fixture.h"
#include "support/run_game.h"
#include "support/shipped_paths.h"
#include "support/temp_dir.h"

namespace lootline::testing {
namespace {

const std::string kCut = "<root><InventoryDrop id=\"2\"";

class Restore : public ::testing::Test {
protected:
    // The demo keeps three items and sells one from the inventory: four writes, three versions.
    void SetUp() override {
        const Finished demo =
            RunGame("--headless --data-dir '" + dir.str() + "' --script '" + kDemoScript + "'");
        ASSERT_EQ(demo.exitCode, 0) << demo.output;
        whole = ReadText(path);
        ASSERT_TRUE(std::filesystem::exists(path + ".3"));
        WriteText(path, kCut);
    }

    Finished Play(const std::string& steps) {
        const std::string script = (scriptDir.path() / "restore.txt").string();
        WriteText(script, steps);
        return RunGame("--headless --data-dir '" + dir.str() + "' --script '" + script + "'");
    }

    TempDir dir, scriptDir;
    const std::string path = dir.str() + "/Date.xml";
    std::string whole;
};

TEST_F(Restore, TheGameOffersTheLastGoodVersionAndGoesOnFromItUpToDate) {
    const Finished run = Play(
        "set pref Language string RU\n"
        "expect active Canvas/RestorePrompt true\n"
        "expect text Canvas/RestorePrompt/Panel/Restore/Label ПРОДОЛЖИТЬ С КОПИИ\n"
        "tap Canvas/RestorePrompt/Panel/Restore\n"
        "frames 1\n"
        "expect active Canvas/RestorePrompt false\n"
        "expect text Canvas/Notice/Panel/Text \"Инвентарь восстановлен из сохранённой копии: 2 предмета. "
        "Нечитаемый файл сохранён как Date.xml.unreadable-1.\"\n"
        "tap Canvas/Notice/Panel/Close\n"
        "tap Canvas/NavBar/Inventory\n"
        "frames 2\n"
        "expect children Canvas/Center/Inventory/List/Content 2\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The newest version still held the item sold last; the ledger took it out again.
    EXPECT_EQ(ReadText(path), whole);
    EXPECT_EQ(ReadText(path + ".unreadable-1"), kCut);
    const Finished audit = RunGame("audit --data-dir '" + dir.str() + "'");
    EXPECT_EQ(audit.exitCode, 0) << audit.output;
}

TEST_F(Restore, NotNowChangesNothingAndTheOfferComesAgain) {
    const std::string steps =
        "set pref Language string EN\n"
        "expect active Canvas/RestorePrompt true\n"
        "expect text Canvas/RestorePrompt/Panel/Close/Label NOT NOW\n"
        "tap Canvas/RestorePrompt/Panel/Close\n"
        "frames 1\n"
        "expect active Canvas/RestorePrompt false\n";
    for (int start = 0; start < 2; ++start) {
        const Finished run = Play(steps);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(ReadText(path), kCut);
        EXPECT_FALSE(std::filesystem::exists(path + ".unreadable-1"));
    }
}

// One entry that cannot be read (a number written another way, an element name that is no
// UTF-8) hides nothing else: the rest shows, and the player is offered the last good version or,
// with none, told that one entry is left out.
TEST_F(Restore, AnEntryThatCannotBeReadIsLeftOutAndTheRestShown) {
    for (const char* damage :
         {"idItems=\"+37\"", "idItems=\"0x25\"", "idItems=\" 37\"", "id=\"2147483648\""}) {
        SCOPED_TRACE(damage);
        std::string text = whole;
        const std::size_t first = text.find("<InventoryDrop ") + std::string("<InventoryDrop ").size();
        const std::size_t end = text.find(" />", first);
        const std::string attribute = std::string(damage).substr(0, std::string(damage).find('='));
        const std::string keep =
            attribute == "id" ? text.substr(text.find("idItems", first), end - text.find("idItems", first))
                              : text.substr(first, text.find(" idItems", first) - first);
        text.replace(first, end - first,
                     attribute == "id" ? std::string(damage) + " " + keep : keep + " " + damage);
        WriteText(path, text);
        const Finished offered = Play(
            "set pref Language string EN\n"
            "expect active Canvas/RestorePrompt true\n"
            "tap Canvas/RestorePrompt/Panel/Close\n"
            "tap Canvas/NavBar/Inventory\n"
            "frames 2\n"
            "expect children Canvas/Center/Inventory/List/Content 1\n");
        EXPECT_EQ(offered.exitCode, 0) << offered.output;
        EXPECT_EQ(ReadText(path), text);
    }
    for (int n = 1; n <= 3; ++n) std::filesystem::remove(path + "." + std::to_string(n));
    const Finished told = Play(
        "set pref Language string EN\n"
        "expect active Canvas/RestorePrompt false\n"
        "expect active Canvas/Notice true\n"
        "tap Canvas/NavBar/Inventory\n"
        "frames 2\n"
        "expect children Canvas/Center/Inventory/List/Content 1\n");
    EXPECT_EQ(told.exitCode, 0) << told.output;
}

// A folder where the inventory file should be is moved aside like an unreadable file, by the
// command and by the game alike, and the audit names what it cannot read.
TEST_F(Restore, AFolderInPlaceOfTheFileIsKeptAsideAndTheCopyTakesItsPlace) {
    for (const bool byTheGame : {false, true}) {
        SCOPED_TRACE(byTheGame ? "the game" : "the command");
        std::filesystem::remove_all(path);
        std::filesystem::remove_all(path + ".unreadable-1");
        std::filesystem::create_directory(path);
        const Finished audit = RunGame("audit --data-dir '" + dir.str() + "'");
        EXPECT_EQ(audit.exitCode, 2);
        EXPECT_NE(audit.output.find(path + ": not a regular file"), std::string::npos) << audit.output;
        const Finished run = byTheGame ? Play(
                                             "set pref Language string EN\n"
                                             "expect active Canvas/RestorePrompt true\n"
                                             "tap Canvas/RestorePrompt/Panel/Restore\n"
                                             "frames 1\n"
                                             "expect active Canvas/RestorePrompt false\n")
                                       : RunGame("restore --data-dir '" + dir.str() + "'");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(std::filesystem::is_directory(path + ".unreadable-1"));
        EXPECT_EQ(ReadText(path), whole);
        EXPECT_EQ(RunGame("audit --data-dir '" + dir.str() + "'").exitCode, 0);
    }
}

TEST_F(Restore, TheCommandRestoresLikeTheGameAndSaysWhenThereIsNothingToDo) {
    const Finished restored = RunGame("restore --data-dir '" + dir.str() + "'");
    EXPECT_EQ(restored.exitCode, 0) << restored.output;
    EXPECT_NE(restored.output.find("cannot be read; it is kept as " + path + ".unreadable-1"),
              std::string::npos)
        << restored.output;
    EXPECT_EQ(ReadText(path), whole);

    const Finished again = RunGame("restore --data-dir '" + dir.str() + "'");
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("is read whole (2 items); nothing to restore"), std::string::npos)
        << again.output;

    WriteText(path, kCut);
    for (int n = 1; n <= 3; ++n) WriteText(path + "." + std::to_string(n), "");
    const Finished none = RunGame("restore --data-dir '" + dir.str() + "'");
    EXPECT_EQ(none.exitCode, 1) << none.output;
    EXPECT_EQ(ReadText(path), kCut);
}

}  // namespace
}  // namespace lootline::testing
