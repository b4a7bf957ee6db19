#include "player_data/inventory_store.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../support/landing_files.h"
#include "app/commands/audit_command.h"
#include "engine/services/log_level.h"
#include "platform/ledger.h"
#include "platform/preferences.h"
#include "player_data_fixture.h"

namespace lootline::testing {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;  // (id, idItems)

const SceneFile& InventoryScene() {
    static const SceneFile scene(
        R"({"objects": [{"name": "Camera", "components": [{"type": "Inventory"}]}]})");
    return scene;
}

class InventoryFile : public ::testing::Test {
protected:
    void SetUp() override { Launch(); }

    void Launch() {
        game.Start(InventoryScene().path());
        game.Awaken();
    }

    InventoryStore& inventory() { return InventoryStore::Of(game.platform()); }
    std::string path() { return game.dataDir() + "/Date.xml"; }
    std::int32_t lastId() { return game.platform().prefs.GetInt("id"); }

    void Keep(std::int32_t idItems) { inventory().SaveInventory(inventory().NewInventoryEntry(idItems)); }

    // The entries as another reader sees the file; an attribute order other than id, then
    // idItems, shows up as a mismatch.
    Entries FileEntries() {
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_file(path().c_str())) << path();
        Entries entries;
        for (pugi::xml_node e : doc.child("root").children("InventoryDrop")) {
            EXPECT_STREQ(e.first_attribute().name(), "id");
            EXPECT_STREQ(e.first_attribute().next_attribute().name(), "idItems");
            entries.emplace_back(e.attribute("id").value(), e.attribute("idItems").value());
        }
        return entries;
    }

    Entries Scan() {
        Entries seen;
        inventory().ScanEntries([&](std::int32_t id, std::int32_t idItems) {
            seen.emplace_back(std::to_string(id), std::to_string(idItems));
        });
        return seen;
    }

    TestGame game;
};

TEST_F(InventoryFile, FreshInstallIssuesSaveIdsFromTwo) {
    EXPECT_FALSE(std::filesystem::exists(path()));
    EXPECT_EQ(lastId(), 1);

    Keep(5);
    EXPECT_EQ(lastId(), 2);
    EXPECT_EQ(FileEntries(), (Entries{{"2", "5"}}));

    Keep(0);
    Keep(61);
    EXPECT_EQ(ReadText(path()),
              "<root>\n"
              "  <InventoryDrop id=\"2\" idItems=\"5\" />\n"
              "  <InventoryDrop id=\"3\" idItems=\"0\" />\n"
              "  <InventoryDrop id=\"4\" idItems=\"61\" />\n"
              "</root>\n");
    // A line for each write; the text itself is a detail (logged with --verbose only).
    EXPECT_TRUE(game.log().Contains(engine::LogLevel::Info, "inventory file written: 3 entries"));
    EXPECT_TRUE(game.log().Contains(engine::LogLevel::Info, ReadText(path())));
}

TEST_F(InventoryFile, SaveIdsAndEntriesSurviveARestart) {
    Keep(5);
    Keep(6);
    game.Restart();
    EXPECT_EQ(lastId(), 3);
    EXPECT_EQ(Scan(), (Entries{{"2", "5"}, {"3", "6"}}));
    Keep(7);
    EXPECT_EQ(FileEntries(), (Entries{{"2", "5"}, {"3", "6"}, {"4", "7"}}));
}

TEST_F(InventoryFile, CreationKeepsAnExistingCounter) {
    game.platform().prefs.SetInt("id", 41);
    game.Restart();
    EXPECT_EQ(lastId(), 41);
    EXPECT_EQ(inventory().NewInventoryEntry(9).id, 42);
}

TEST_F(InventoryFile, DeleteRemovesOneEntryAndWritesBackEvenWhenNoneMatches) {
    Keep(10);
    Keep(11);
    Keep(12);
    inventory().CraftingDropDellit(3);
    EXPECT_EQ(FileEntries(), (Entries{{"2", "10"}, {"4", "12"}}));
    const std::string afterFirst = ReadText(path());

    inventory().CraftingDropDellit(3);
    EXPECT_EQ(ReadText(path()), afterFirst);

    std::filesystem::remove(path());
    inventory().CraftingDropDellit(3);  // works on the root loaded before and writes it back
    EXPECT_EQ(ReadText(path()), afterFirst);
}

TEST_F(InventoryFile, DeletingTheOnlyEntryLeavesAnEmptyRoot) {
    Keep(1);
    inventory().CraftingDropDellit(2);
    EXPECT_EQ(ReadText(path()), "<root />\n");
    EXPECT_EQ(Scan(), Entries{});
}

TEST_F(InventoryFile, DeleteKeepsForeignContentThatAnAppendDrops) {
    WriteText(
        path(),
        R"(<root version="7"><Note text="hi" /><InventoryDrop id="2" idItems="1" /><InventoryDrop id="3" idItems="2" /></root>)");
    inventory().CraftingDropDellit(2);
    EXPECT_EQ(ReadText(path()),
              "<root version=\"7\">\n"
              "  <Note text=\"hi\" />\n"
              "  <InventoryDrop id=\"3\" idItems=\"2\" />\n"
              "</root>\n");

    // The counter says 1, but the file has held 3: the new id is above both.
    inventory().SaveInventory(inventory().NewInventoryEntry(4));
    EXPECT_EQ(ReadText(path()),
              "<root>\n"
              "  <InventoryDrop id=\"3\" idItems=\"2\" />\n"
              "  <InventoryDrop id=\"4\" idItems=\"4\" />\n"
              "</root>\n");
    // The kept root still holds the file before the append.
    ASSERT_TRUE(inventory().globalRoot());
    EXPECT_EQ(inventory().globalRoot()->root.children.size(), 2u);
}

TEST_F(InventoryFile, ALostCounterNeverGivesAnIdTheFileHolds) {
    Keep(1);
    Keep(2);
    Keep(3);
    game.world.reset();
    for (const char* file : {"/prefs.sqlite3", "/prefs.sqlite3-wal", "/prefs.sqlite3-shm"})
        std::filesystem::remove(game.dataDir() + file);
    game.Restart();
    EXPECT_EQ(lastId(), 1);

    Keep(4);
    EXPECT_EQ(FileEntries(), (Entries{{"2", "1"}, {"3", "2"}, {"4", "3"}, {"5", "4"}}));
    EXPECT_EQ(lastId(), 5);
}

// A contract, crafting and the wheel change the file through these operations; each change
// is a row of the ledger, so that the audit explains what they did.
TEST_F(InventoryFile, EveryChangeOfTheFileIsARowOfTheLedger) {
    Keep(1);
    Keep(2);
    Keep(3);
    inventory().CraftingDropDellit(2);
    inventory().Load();
    inventory().RemoveEntry(3);
    inventory().WriteBack();
    inventory().CraftingDropDellit(9);

    std::vector<std::pair<std::string, std::vector<LedgerItem>>> changes;
    for (const LedgerRow& row : game.platform().ledger.Rows())
        changes.emplace_back(row.action, row.granted.empty() ? row.spent : row.granted);
    EXPECT_EQ(changes, (decltype(changes){{"item put in", {{2, 1}}},
                                          {"item put in", {{3, 2}}},
                                          {"item put in", {{4, 3}}},
                                          {"item taken out", {{2, 1}}},
                                          {"item taken out", {{3, 2}}}}));
    EXPECT_EQ(Audit({game.platform().ledger.Rows(), {}, std::nullopt, {{4, 3}}}).differences,
              std::vector<std::string>{});
}

// What a list built at a change count follows instead of reading every entry again: each
// entry the store's own changes took out or put in, in order; nothing once the entries changed
// otherwise, or while one of them cannot be read.
TEST_F(InventoryFile, ItsOwnChangesAreRecordedForTheListsAndNoOtherChangeIs) {
    using Changes = std::vector<std::tuple<bool, std::int32_t, std::int32_t>>;  // added, id, idItems
    const auto after = [&](std::uint64_t since) -> std::optional<Changes> {
        const auto records = inventory().ChangesAfter(since);
        if (!records) return std::nullopt;
        Changes changes;
        for (const EntryLog::Change& c : *records)
            changes.emplace_back(c.added, c.entry.idSaveItems, c.entry.idItems);
        return changes;
    };
    for (std::int32_t idItems : {10, 11, 12, 13}) Keep(idItems);
    const std::uint64_t built = inventory().changes();
    EXPECT_EQ(after(built), Changes{});

    inventory().Apply({{3, 11}, {5, 13}}, {{6, 20}});
    Keep(21);
    inventory().CraftingDropDellit(2);
    inventory().CraftingDropDellit(99);
    EXPECT_EQ(after(built),
              (Changes{{false, 3, 11}, {false, 5, 13}, {true, 6, 20}, {true, 7, 21}, {false, 2, 10}}));
    EXPECT_EQ(after(inventory().changes()), Changes{});

    // Changed behind the game's back: read anew, it can no longer be followed from before.
    const std::uint64_t followed = inventory().changes();
    WriteText(path(),
              R"(<root><InventoryDrop id="4" idItems="12"/><InventoryDrop id="8" idItems="1"/></root>)");
    inventory().Load();
    EXPECT_EQ(after(followed), std::nullopt);
    const std::uint64_t read = inventory().changes();
    Keep(30);
    EXPECT_EQ(after(read), (Changes{{true, 9, 30}}));

    // An entry that cannot be read may share its save id with one shown: nothing is recorded.
    WriteText(path(),
              R"(<root><InventoryDrop id="4" idItems="x"/><InventoryDrop id="4" idItems="12"/></root>)");
    inventory().Load();
    const std::uint64_t damaged = inventory().changes();
    inventory().CraftingDropDellit(4);
    EXPECT_EQ(after(damaged), std::nullopt);
}

TEST(EntryLog, HoldsTheLatestChangesOnlyAndSaysWhenTheyNoLongerReachBack) {
    EntryLog log;
    log.Lost(1);
    for (std::uint64_t at = 2; at < 2 + EntryLog::kMostHeld; ++at)
        log.Added(at, {static_cast<std::int32_t>(at), 1});
    ASSERT_TRUE(log.After(1));
    EXPECT_EQ(log.After(1)->size(), EntryLog::kMostHeld);
    // One more: the older half goes, and with it what a list from before it could follow.
    const std::uint64_t last = 2 + EntryLog::kMostHeld;
    log.Removed(last, {5, 1});
    EXPECT_FALSE(log.After(1));
    const std::uint64_t kept = 2 + EntryLog::kMostHeld / 2;
    EXPECT_FALSE(log.After(kept - 2));
    ASSERT_TRUE(log.After(kept - 1));
    EXPECT_EQ(log.After(kept - 1)->front().at, kept);
    EXPECT_EQ(log.After(kept - 1)->back().at, last);
    EXPECT_EQ(log.After(last)->size(), 0u);
}

TEST_F(InventoryFile, DuplicateSaveIdsLoseOnlyTheFirst) {
    WriteText(path(),
              R"(<root><InventoryDrop id="7" idItems="1"/><InventoryDrop id="7" idItems="2"/></root>)");
    inventory().CraftingDropDellit(7);
    EXPECT_EQ(FileEntries(), (Entries{{"7", "2"}}));
}

TEST_F(InventoryFile, UnreadableFilesAreNeverWrittenOver) {
    std::string nested = "<root>";
    for (int i = 0; i < 50000; ++i) nested += "<InventoryDrop>";
    for (int i = 0; i < 50000; ++i) nested += "</InventoryDrop>";
    nested += "</root>";
    for (const std::string& broken :
         {std::string(), std::string("   \n\t "), std::string("<root>"),
          std::string("<root><InventoryDrop id=\"2\"></root>"), std::string("not xml"), nested}) {
        WriteText(path(), broken);
        game.log().Clear();
        const std::int32_t idBefore = lastId();

        EXPECT_THROW(Keep(1), InventoryError);
        EXPECT_EQ(lastId(), idBefore) << "the failed append has used up a save id";
        EXPECT_THROW(inventory().CraftingDropDellit(2), InventoryError);
        EXPECT_THROW(Scan(), InventoryError);

        EXPECT_EQ(ReadText(path()), broken);
        EXPECT_TRUE(game.log().Contains(engine::LogLevel::Error, path()))
            << '"' << broken.substr(0, 80) << '"';
    }
}

TEST_F(InventoryFile, ARootLoadedEarlierIsNotWrittenOverAFileBrokenSince) {
    Keep(1);
    EXPECT_EQ(Scan().size(), 1u);
    WriteText(path(), "  ");

    EXPECT_THROW(inventory().CraftingDropDellit(2), InventoryError);
    EXPECT_FALSE(inventory().globalRoot());
    EXPECT_THROW(inventory().WriteBack(), InventoryError);
    EXPECT_EQ(ReadText(path()), "  ");
}

// A look at a file that is as it was read keeps the root read then; any change of either side
// must make the next look read the file again.
TEST_F(InventoryFile, ALoadReadsTheFileAgainOnceTheFileOrTheKeptRootChanged) {
    Keep(5);
    Keep(6);
    EXPECT_EQ(Scan(), (Entries{{"2", "5"}, {"3", "6"}}));

    // Taken out of the kept root and not written: the file still holds it.
    ASSERT_TRUE(inventory().RemoveEntry(2));
    EXPECT_TRUE(inventory().Holds(2));

    // Changed on the disk by another hand, to a text of the same length.
    std::string text = ReadText(path());
    text.replace(text.find("idItems=\"5\""), 11, "idItems=\"7\"");
    WriteText(path(), text);
    EXPECT_EQ(Scan(), (Entries{{"2", "7"}, {"3", "6"}}));

    // Damaged in between: the text read before is no longer what the kept root says.
    WriteText(path(), R"(<root><InventoryDrop id="x" idItems="1"/></root>)");
    EXPECT_EQ(Scan(), Entries{});
    WriteText(path(), text);
    EXPECT_EQ(Scan(), (Entries{{"2", "7"}, {"3", "6"}}));
}

TEST_F(InventoryFile, AnotherDocumentElementIsNoInventory) {
    const std::string other = R"(<inventory><InventoryDrop id="2" idItems="1" /></inventory>)";
    WriteText(path(), other);
    EXPECT_EQ(Scan(), Entries{});
    EXPECT_THROW(Keep(1), InventoryError);
    EXPECT_THROW(inventory().CraftingDropDellit(2), InventoryError);
    EXPECT_EQ(ReadText(path()), other);
}

TEST_F(InventoryFile, DeleteWithoutFileOrEarlierRootFails) {
    EXPECT_THROW(inventory().CraftingDropDellit(2), InventoryError);
    EXPECT_FALSE(std::filesystem::exists(path()));
}

// One entry whose numbers cannot be read hides nothing else: a scan passes over it, a delete of
// an entry after it works, and it stays in the file as it is.
TEST_F(InventoryFile, AnEntryWithABadNumberIsPassedOverAndStaysAsItIs) {
    const char* const cases[] = {R"(idItems="3")",
                                 R"(id="x" idItems="3")",
                                 R"(id="2147483648" idItems="3")",
                                 R"(id=" 3" idItems="3")",
                                 R"(id="3")",
                                 R"(id="3" idItems="3.5")",
                                 R"(id="3" idItems="+37")",
                                 R"(id="3" idItems="0x25")",
                                 R"(id="3" idItems=" 37")"};
    for (const char* attributes : cases) {
        SCOPED_TRACE(attributes);
        const std::string bad = std::string("<InventoryDrop ") + attributes + " />";
        WriteText(path(), "<root><InventoryDrop id=\"2\" idItems=\"1\"/>" + bad +
                              "<InventoryDrop id=\"4\" idItems=\"2\"/></root>");
        EXPECT_EQ(Scan(), (Entries{{"2", "1"}, {"4", "2"}}));
        inventory().CraftingDropDellit(4);
        EXPECT_EQ(ReadText(path()),
                  "<root>\n  <InventoryDrop id=\"2\" idItems=\"1\" />\n  " + bad + "\n</root>\n");
    }
}

TEST_F(InventoryFile, EntriesBeforeABadOneCanStillBeDeletedAndAppendsCopyItUnread) {
    WriteText(path(), R"(<root><InventoryDrop id="2" idItems="1"/><InventoryDrop id="x"/></root>)");
    inventory().CraftingDropDellit(2);
    EXPECT_EQ(ReadText(path()), "<root>\n  <InventoryDrop id=\"x\" />\n</root>\n");

    Keep(8);
    EXPECT_EQ(ReadText(path()),
              "<root>\n  <InventoryDrop id=\"x\" />\n  <InventoryDrop id=\"2\" idItems=\"8\" />\n</root>\n");
}

// Files on the disk that count the reads of the inventory file and give each state of a file a version of
// their own: one write through them, or one the test says was made behind the game's back, gives another.
class CountingFiles : public LandingFiles {
public:
    using LandingFiles::LandingFiles;
    std::string ReadAllText(const std::string& path) const override {
        if (path.ends_with("/Date.xml")) ++reads;
        return LandingFiles::ReadAllText(path);
    }
    std::optional<FileVersion> VersionOf(const std::string& path) const override {
        if (!Exists(path)) return std::nullopt;
        return FileVersion{.size = writes + outside};
    }

    mutable int reads = 0;
    int outside = 0;
};

TEST(InventoryFileReads, WhatTheGameWroteIsTakenUnreadUntilTheFileChangesBehindItsBack) {
    TestGame game;
    auto counting = std::make_unique<CountingFiles>(std::move(game.services.files));
    CountingFiles& files = *counting;
    game.services.files = std::move(counting);
    game.Start(InventoryScene().path());
    game.Awaken();
    InventoryStore& store = InventoryStore::Of(game.platform());
    const std::string path = store.path();
    const auto scan = [&] {
        Entries seen;
        store.ScanEntries([&](std::int32_t id, std::int32_t idItems) {
            seen.emplace_back(std::to_string(id), std::to_string(idItems));
        });
        return seen;
    };

    store.SaveInventory(store.NewInventoryEntry(5));
    store.SaveInventory(store.NewInventoryEntry(6));
    store.CraftingDropDellit(2);
    store.Apply({}, {{9, 7}});
    const int readsAfterWrites = files.reads;
    EXPECT_EQ(scan(), (Entries{{"3", "6"}, {"9", "7"}}));
    EXPECT_TRUE(store.Holds(9));
    EXPECT_EQ(store.NextSaveId(), 10);
    EXPECT_EQ(files.reads, readsAfterWrites);
    EXPECT_EQ(readsAfterWrites, 0);

    // A file of another version is read again, and a text that is still the same not parsed anew.
    WriteText(path, R"(<root><InventoryDrop id="4" idItems="1"/></root>)");
    ++files.outside;
    EXPECT_EQ(scan(), (Entries{{"4", "1"}}));
    EXPECT_EQ(files.reads, 1);
    ++files.outside;
    EXPECT_EQ(scan(), (Entries{{"4", "1"}}));
    EXPECT_EQ(files.reads, 2);
    EXPECT_EQ(scan(), (Entries{{"4", "1"}}));
    EXPECT_EQ(files.reads, 2);
}

}  // namespace
}  // namespace lootline::testing
