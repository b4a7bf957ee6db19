// A damaged preference store, met as a player meets it: the shipped game starts on the newest
// good copy it kept, offers it in the player's language, and going on from it keeps the items
// of the inventory file (which was not damaged) and the coins of the copy, with nothing left
// unexplained for the audit.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "game_common/time_text.h"
#include "player_data/player_data_fixture.h"
#include "support/run_game.h"
#include "support/shipped_paths.h"
#include "support/temp_dir.h"

namespace lootline::testing {
namespace {

// A player of 4000 p and 8 items whose start kept a copy of the store, and who then played on:
// kept an item the copy does not know and sold one the copy holds.
class StoreCopy : public ::testing::Test {
protected:
    void SetUp() override { Prepare(); }

    void Prepare() {
        const Finished imported =
            RunGame("import '" + std::string(kMinigamesDemoSave) + "' --data-dir '" + dir.str() + "'");
        ASSERT_EQ(imported.exitCode, 0) << imported.output;
        const Finished played = Play(
            "frames 30\n"
            "until Loading inactive 10\n"
            "tap Canvas/Center/Cases/List/Case1\n"
            "frames 2\n"
            "tap Canvas/Center/PanelOpenCase/CaseOpner/Open\n"
            "until Canvas/Center/PanelOpenCase/Keep active 20\n"
            "tap Canvas/Center/PanelOpenCase/Keep\n"
            "frames 1\n"
            "tap Canvas/NavBar/Inventory\n"
            "frames 2\n"
            "tap Canvas/Center/Inventory/List/Content/InvItem\n"
            "frames 1\n"
            "tap Canvas/Center/Inventory/List/ToSellDrop/Image/Sell\n"
            "frames 1\n");
        ASSERT_EQ(played.exitCode, 0) << played.output;
        ASSERT_TRUE(std::filesystem::exists(store + ".1"));
        ASSERT_FALSE(std::filesystem::exists(store + ".2"));
        // The copy's time as the prompt shows it, from a moment the test chooses.
        std::filesystem::last_write_time(store + ".1", std::filesystem::file_time_type::clock::now());
        copyTime = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::file_clock::to_sys(std::filesystem::last_write_time(store + ".1"))
                           .time_since_epoch())
                       .count();
        inventory = ReadText(dir.str() + "/Date.xml");
        ASSERT_EQ(Count(inventory, "<InventoryDrop"), 8u);
    }

    Finished Play(const std::string& steps) {
        const std::string script = (scriptDir.path() / "store.txt").string();
        WriteText(script, steps);
        return RunGame("--headless --data-dir '" + dir.str() + "' --script '" + script + "'");
    }
    Finished Audit() { return RunGame("audit --data-dir '" + dir.str() + "'"); }

    static std::size_t Count(const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    void Damage(std::streamoff at, const std::string& bytes, std::uintmax_t cutTo) {
        if (cutTo) std::filesystem::resize_file(store, cutTo);
        std::fstream file(store, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(at);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    TempDir dir, scriptDir;
    const std::string store = dir.str() + "/prefs.sqlite3";
    std::int64_t copyTime = 0;
    std::string inventory;
};

TEST_F(StoreCopy, ADamagedStoreIsOfferedItsCopyAndTheGamePlaysOnFromIt) {
    const struct {
        const char* what;
        std::streamoff at;
        std::string bytes;
        std::uintmax_t cutTo;
    } damages[] = {
        {"a header that is not SQLite's", 0, "garbage garbage!", 0},
        {"a page whose cells point outside it", 4096 + 8, std::string(64, '\x7f'), 0},
        {"a file cut short", 0, "", 4096 + 100},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.what);
        if (&damage != damages) {
            std::filesystem::remove_all(dir.path());
            std::filesystem::create_directories(dir.path());
            Prepare();
        }
        Damage(damage.at, damage.bytes, damage.cutTo);
        const std::string damaged = ReadText(store);
        const Finished taken = Play(
            "set pref Language string EN\n"
            "expect active Canvas/RestorePrompt true\n"
            "expect text Canvas/RestorePrompt/Panel/Text \"Your progress store is damaged, and the game does "
            "not "
            "write over it. Its last good copy is kept (of " +
            TimeText(copyTime, false) +
            ").\\n\\nGo on from it? Your coins and settings go back to that copy: 4000 p. Your items stay as "
            "they are in your inventory. The damaged file is kept under a new name.\"\n"
            "expect active Canvas/RestorePrompt/Panel/Close false\n"
            "expect text Canvas/RestorePrompt/Panel/Quit/Label QUIT\n"
            "tap Canvas/RestorePrompt/Panel/Restore\n"
            "frames 1\n"
            "expect active Canvas/RestorePrompt false\n"
            "expect text Canvas/Notice/Panel/Text \"Your progress goes on from its kept copy: 4000 p. The "
            "damaged store is kept as prefs.sqlite3.damaged-1.\"\n"
            "tap Canvas/Notice/Panel/Close\n"
            "tap Canvas/NavBar/Inventory\n"
            "frames 2\n"
            "expect children Canvas/Center/Inventory/List/Content 8\n");
        EXPECT_EQ(taken.exitCode, 0) << taken.output;
        // The file is what the player holds: the item kept since the copy stays, the sold one
        // does not come back.
        EXPECT_EQ(ReadText(dir.str() + "/Date.xml"), inventory);
        EXPECT_EQ(ReadText(store + ".damaged-1"), damaged);
        const Finished audit = Audit();
        EXPECT_EQ(audit.exitCode, 0) << audit.output;
        EXPECT_NE(audit.output.find("8 items, balance 4000 p: nothing unexplained"), std::string::npos)
            << audit.output;

        // Played on, and started again: the store is the player's own, and the start keeps a copy.
        const Finished again = Play(
            "expect active Canvas/RestorePrompt false\n"
            "frames 30\n"
            "until Loading inactive 10\n"
            "tap Canvas/Center/Cases/List/Case1\n"
            "frames 2\n"
            "tap Canvas/Center/PanelOpenCase/CaseOpner/Open\n"
            "until Canvas/Center/PanelOpenCase/Keep active 20\n"
            "tap Canvas/Center/PanelOpenCase/Keep\n"
            "frames 1\n");
        EXPECT_EQ(again.exitCode, 0) << again.output;
        EXPECT_EQ(Count(ReadText(dir.str() + "/Date.xml"), "<InventoryDrop"), 9u);
        EXPECT_EQ(Audit().exitCode, 0) << Audit().output;
        EXPECT_TRUE(std::filesystem::exists(store + ".2"));
    }
}

// Quitting instead leaves every file as it was, and the offer comes again, in Russian here.
TEST_F(StoreCopy, QuittingChangesNothingAndTheOfferComesAgain) {
    Damage(0, "garbage garbage!", 0);
    const std::string damaged = ReadText(store);
    for (int start = 0; start < 2; ++start) {
        const Finished run = Play(
            "set pref Language string RU\n"
            "expect active Canvas/RestorePrompt true\n"
            "expect text Canvas/RestorePrompt/Panel/Restore/Label \"ПРОДОЛЖИТЬ С КОПИИ\"\n"
            "expect text Canvas/RestorePrompt/Panel/Quit/Label \"ВЫЙТИ ИЗ ИГРЫ\"\n"
            "tap Canvas/RestorePrompt/Panel/Quit\n"
            "frames 1\n");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(ReadText(store), damaged);
        EXPECT_EQ(ReadText(dir.str() + "/Date.xml"), inventory);
        EXPECT_FALSE(std::filesystem::exists(store + ".damaged-1"));
        EXPECT_FALSE(std::filesystem::exists(store + ".2"));
    }
}

// With no good copy the game refuses the store as before, saying why.
TEST_F(StoreCopy, WithoutAGoodCopyTheDamagedStoreIsRefused) {
    Damage(0, "garbage garbage!", 0);
    WriteText(store + ".1", "not a store either");
    const Finished run = Play("frames 1\n");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("is damaged (file is not a database)"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace lootline::testing
