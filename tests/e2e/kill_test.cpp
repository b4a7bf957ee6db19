// The game plays openings, keeps and sales, contracts, crafts and spins of the wheel, promo codes,
// rewarded adverts and settings, and imports a save, and is killed with SIGKILL, at random moments and just
// before and just after its durable writes. After every kill the data must be whole: the inventory file in
// its exact format with unique rising save ids, the preference database sound, and every coin and item
// explained by the ledger. The next start finishes what the kill left, and the player plays on from there.
//
// LOOTLINE_KILLS sets the number of kills (`make soak` runs thousands); the default suits
// every test run.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "app/commands/audit_command.h"
#include "app/commands/import_check.h"
#include "case_opening/open_case.h"
#include "engine/headless/headless_host.h"
#include "engine/headless/recording_ad_service.h"
#include "engine/services/disk_files.h"
#include "engine/services/fixed_clock.h"
#include "engine/services/pugi_xml.h"
#include "engine/services/save_archive.h"
#include "engine/services/seeded_random.h"
#include "engine/services/sqlite_ledger.h"
#include "engine/services/sqlite_preference_store.h"
#include "platform/widgets.h"
#include "player_data/coins.h"
#include "player_data/player_data_fixture.h"
#include "support/kill_switch.h"
#include "support/shipped_paths.h"
#include "support/shipped_player.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

const std::string kScene = kShippedScene;
const std::string kPanel = "Canvas/Center/PanelOpenCase";
const std::string kList = "Canvas/Center/Inventory/List";
const std::string kContracts = "Canvas/Center/MiniGamesContracts";
const std::string kCraft = "Canvas/Center/MiniGamesCraft";
const std::string kRoulette = "Canvas/Center/MiniGamesRoulette";
constexpr int kDefaultKills = 36;
constexpr int kRounds = 12;  // the play of one run, if nothing kills it first

int Kills() {
    const char* kills = std::getenv("LOOTLINE_KILLS");
    return kills && *kills ? std::atoi(kills) : kDefaultKills;
}

// The player starts with items enough for the mini-games, which the ledger opens with.
void OwnItemsAtFirst(const std::string& dataDir) {
    const InventoryEntries entries = OwnedItems({35, 36, 30, 20, 22, 25, 28, 20, 33, 35});
    WriteText(dataDir + "/Date.xml", InventoryText(entries));
    LedgerRow opening{0, "opening balance", 0, 0, {}, {}};
    for (const auto& [id, idItems] : entries) opening.granted.push_back({id, idItems});
    engine::Services services =
        engine::MakeHeadlessServices({dataDir, 1}, std::make_unique<engine::CapturingLog>());
    services.ledger->Write({{{"id", entries.back().first}}, {opening}, {}, 0});
}

// One run of the game, in a child process, on `dataDir`: a start (which finishes what the last
// kill left), then rounds of opening the first case and keeping or selling what it gives,
// selling from the inventory, and playing a contract, a craft or a spin in turn, until the
// kill switch or the end of the rounds.
[[noreturn]] void Play(const std::string& dataDir, KillSwitch kill, std::uint32_t seed) {
    TestGame game;
    game.services = engine::MakeHeadlessServices({dataDir, seed}, std::make_unique<engine::CapturingLog>());
    game.services.random = std::make_unique<engine::SeededRandom>(seed);
    // Longer frames: the draw is the same, in fewer steps.
    game.services.clock = std::make_unique<engine::FixedClock>(1.0f / 20);
    game.services.files = std::make_unique<KillingFiles>(std::move(game.services.files), kill);
    game.services.ledger = std::make_unique<KillingLedger>(std::move(game.services.ledger), kill);
    game.services.prefs = std::make_unique<KillingPrefs>(std::move(game.services.prefs), kill);
    engine::HeadlessHost host;
    auto shown = [&](const std::string& path) {
        Object* object = game.world->Find(path);
        return object && object->activeInHierarchy();
    };
    auto tapIfShown = [&](const std::string& path) {
        if (shown(path)) host.Tap(*game.world, path);
    };
    auto owned = [&] { return InventoryFileEntries(dataDir).size(); };
    // Presses the first `count` buttons of a list, whose buttons share one name.
    auto pressFirst = [&](const std::string& list, std::size_t count) {
        Object& content = *game.world->Find(list);
        for (std::size_t i = 0; i < count && i < content.childCount(); ++i)
            game.world->Press(*content.child(i).GetComponent<Button>());
    };
    // A promo code (each pays once, then is refused), a rewarded advert watched to the end, or a
    // change of the background and the avatar.
    auto playShell = [&](int kind) {
        host.Tap(*game.world, "Canvas/NavBar/Menu");
        if (kind == 0) {
            const char* const codes[] = {"LOOTLINE", "CRATEDAY", "LUCKY7"};
            host.Tap(*game.world, "Canvas/Center/Menu/Card/Promo");
            game.world->Find("Canvas/Center/Promo/Card/Code")->GetComponent<InputField>()->text =
                codes[seed % 3];
            host.Tap(*game.world, "Canvas/Center/Promo/Card/Activate");
            tapIfShown("Canvas/Center/Promo/Success/Panel/Close");
            tapIfShown("Canvas/Center/Promo/Failure/Panel/Close");
        } else if (kind == 1) {
            host.Tap(*game.world, "Canvas/Center/Menu/Card/Reward");
            static_cast<engine::RecordingAdService&>(*game.world->services().ads)
                .Answer(ShowResult::Finished);
        } else {
            host.Tap(*game.world, "Canvas/Center/Menu/Card/Settings");
            const std::string card = "Canvas/Center/SettingsPage/Card/";
            host.Tap(*game.world, card + "Backgrounds/Bg" + std::to_string(1 + seed % 5));
            host.Tap(*game.world, card + "Avatars/Avatar" + std::to_string(1 + seed % 3));
        }
        game.Frames(1);
    };
    auto openGame = [&](const std::string& card) {
        host.Tap(*game.world, "Canvas/NavBar/Games");
        host.Tap(*game.world, "Canvas/Center/Games/" + card);
        game.Frames(1);
    };
    // One mini-game when the player owns enough for it: true when it was played.
    auto playMinigame = [&](int kind) {
        if (kind == 0 && owned() >= 3) {
            openGame("Contracts");
            pressFirst(kContracts + "/List/Content", 3);
            host.Tap(*game.world, kContracts + "/Controls/Go");
            tapIfShown(kContracts + "/Eror/Panel/Ok");
            return true;
        }
        if (kind == 1 && owned() >= 5) {
            openGame("Craft");
            host.Tap(*game.world, kCraft + "/ItemsCraft/Recipes/Recipe42");
            game.Frames(1);
            pressFirst(kCraft + "/PanelCrafting/List/Content", 5);
            host.Tap(*game.world, kCraft + "/PanelCrafting/Go");
            tapIfShown(kCraft + "/PanelEror/Panel/Ok");
            return true;
        }
        if (kind == 2 && owned() >= 1) {
            openGame("Roulette");
            host.Tap(*game.world, kRoulette + "/Choice/Colors/ColorRed");
            host.Tap(*game.world, kRoulette + "/Choice/ChoiceDrop/Viewport/Content/RouletteItem");
            host.Tap(*game.world, kRoulette + "/Choice/Bet");
            game.Frames(1);
            host.Tap(*game.world, kRoulette + "/Roulette/Spin");
            for (int frame = 0; frame < 400 && !shown(kRoulette + "/Roulette/Again"); ++frame) game.Frames(1);
            return true;
        }
        return false;
    };
    try {
        game.Start(kScene);
        game.Awaken();
        game.Frames(10);
        Coins& coins = *game.world->Find("Camera")->GetComponent<Coins>();
        for (int round = 0; round < kRounds; ++round) {
            tapIfShown("Canvas/Notice/Panel/Close");
            tapIfShown("Canvas/NavBar/Inventory");
            game.Frames(1);
            if (round % 4 == 1 && playMinigame(static_cast<int>((seed + round / 4) % 3))) continue;
            if (round % 4 == 3) {
                playShell(static_cast<int>((seed + round / 4) % 3));
                continue;
            }
            const bool owns = shown(kList + "/Content/InvItem");
            if (owns && round % 3 == 2) {
                host.Tap(*game.world, kList + "/Content/InvItem");
                host.Tap(*game.world, kList + "/ToSellDrop/Image/Sell");
                game.Frames(1);
                continue;
            }
            if (coins.CoinsLoad() < 1000) coins.AddCoins(5000);
            host.Tap(*game.world, "Canvas/NavBar/Cases");
            host.Tap(*game.world, "Canvas/Center/Cases/List/Case1");
            host.Tap(*game.world, kPanel + "/CaseOpner/Open");
            for (int frame = 0; frame < 500 && !shown(kPanel + "/Keep"); ++frame) game.Frames(1);
            host.Tap(*game.world, kPanel + (round % 2 ? "/Sell" : "/Keep"));
            if (shown(kPanel + "/SellConfirm")) host.Tap(*game.world, kPanel + "/SellConfirm/Panel/Yes");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "play failed: %s\n", e.what());
        std::_Exit(3);
    }
    std::_Exit(0);
}

// The inventory file reads back as the game writes it, with unique save ids rising in file order.
void ExpectWholeInventory(const std::string& dataDir, const std::string& when) {
    const std::string path = dataDir + "/Date.xml";
    if (!std::filesystem::exists(path)) return;
    const std::string text = ReadText(path);
    engine::PugiXml xml;
    XmlDocument document;
    try {
        document = xml.Parse(text);
    } catch (const XmlError& e) {
        ADD_FAILURE() << when << ": Date.xml does not parse: " << e.what() << "\n" << text;
        return;
    }
    EXPECT_EQ(xml.Serialize(document.root), text) << when;
    std::int64_t last = 1;
    for (const XmlElement& entry : document.root.children) {
        const std::int64_t id = std::stoll(std::string(*entry.Attribute("id")));
        EXPECT_GT(id, last) << when << ": save ids out of order\n" << text;
        last = id;
    }
}

// The store, and every copy of it kept under a kept name (read without writing to it), pass
// SQLite's check.
void ExpectSoundDatabase(const std::string& dataDir, const std::string& when) {
    for (const std::string name :
         {"prefs.sqlite3", "prefs.sqlite3.1", "prefs.sqlite3.2", "prefs.sqlite3.3"}) {
        const std::string path = dataDir + "/" + name;
        if (name != "prefs.sqlite3" && !std::filesystem::exists(path)) continue;
        sqlite3* db = nullptr;
        const std::string uri = name == "prefs.sqlite3" ? path : "file:" + path + "?immutable=1";
        ASSERT_EQ(sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* check = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok")
            << when << ": " << name;
        sqlite3_finalize(check);
        sqlite3_close(db);
    }
}

// A promo code marked used was paid, by its own row: the mark and the coins are one write.
void ExpectEveryUsedCodePaid(const std::string& dataDir, const std::string& when) {
    if (!std::filesystem::exists(dataDir + "/prefs.sqlite3")) return;
    engine::SqlitePreferenceStore prefs(dataDir);
    engine::SqliteLedger ledger(prefs.connection(), prefs.path());
    const std::vector<LedgerRow> rows = ledger.Rows();
    for (const char* code : {"LOOTLINE", "CRATEDAY", "LUCKY7"}) {
        const auto paid = std::count_if(rows.begin(), rows.end(), [&](const LedgerRow& row) {
            return row.action == "promo code" && row.subject == code;
        });
        EXPECT_EQ(paid, prefs.HasKey(code) ? 1 : 0) << when << ": promo code " << code;
    }
}

void ExpectNothingUnexplained(const std::string& dataDir, const std::string& when) {
    if (!std::filesystem::exists(dataDir + "/prefs.sqlite3")) return;
    const AuditResult audit = Audit(ReadAuditInput(dataDir));
    for (const std::string& difference : audit.differences) ADD_FAILURE() << when << ": " << difference;
}

TEST(KillTest, EveryKillLeavesTheDataWholeAndExplained) {
    TempDir dir;
    const std::string data = dir.str();
    std::mt19937 random(20261224);
    const int kills = Kills();
    OwnItemsAtFirst(data);
    int targeted = 0;
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        // Every other kill at a chosen write, the rest at a random moment.
        KillSwitch at;
        const bool byWrite = kill % 2 == 0;
        if (byWrite) {
            at.target = std::uniform_int_distribution<int>(1, 60)(random);
            at.after = std::uniform_int_distribution<int>(0, 1)(random) == 1;
        }
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) Play(data, at, static_cast<std::uint32_t>(kill + 1));
        if (!byWrite) {
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 400000)(random)));
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "run " << kill << " ended with status " << status;
        targeted += killed && byWrite;

        const std::string when =
            "after kill " + std::to_string(kill) +
            (byWrite ? (at.after ? " just after write " : " just before write ") + std::to_string(at.target)
                     : std::string(" at a random moment"));
        ExpectWholeInventory(data, when);
        ExpectSoundDatabase(data, when);
        ExpectNothingUnexplained(data, when);
        ExpectEveryUsedCodePaid(data, when);
    }
    EXPECT_GT(targeted, kills / 4) << "too few runs reached the write they were to die at";

    // A last run to the end finishes whatever the last kill left.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) Play(data, {}, 9999);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ExpectWholeInventory(data, "at the end");
    const AuditInput end = ReadAuditInput(data);
    EXPECT_TRUE(end.pending.empty());
    EXPECT_GT(end.rows.size(), 20u);
    // Every road was played, the mini-games' too.
    std::set<std::string> actions;
    for (const LedgerRow& row : end.rows) actions.insert(row.action);
    for (const auto& played : {std::set<std::string>{"kept"},
                               {"sold"},
                               {"contract"},
                               {"crafted", "craft failed"},
                               {"promo code"},
                               {"advert reward"},
                               {"spin won", "spin lost", "bet returned"}}) {
        EXPECT_TRUE(std::any_of(played.begin(), played.end(),
                                [&](const std::string& a) { return actions.contains(a); }))
            << *played.begin() << " never played";
    }
    EXPECT_EQ(Audit(end).differences, std::vector<std::string>{});
}

// The player as an import leaves it or finds it: the balance and the entries of Date.xml.
std::pair<std::optional<std::int32_t>, std::vector<LedgerItem>> PlayerIn(const std::string& dataDir) {
    const AuditInput input = ReadAuditInput(dataDir);
    return {input.balance, input.inventory};
}

// An import killed at each of its writes, or at a random moment: what the next start finds is
// the player from before or the imported one, whole and explained, and it says which. The
// player then plays on and imports again.
TEST(KillTest, AnImportKilledAnywhereLeavesOnePlayerWholeAndSaysWhich) {
    TempDir dir;
    const std::string data = dir.str();
    std::mt19937 random(20270102);
    OwnItemsAtFirst(data);
    std::vector<engine::SavePart> parts =
        engine::ReadSave(LOOTLINE_SOURCE_DIR "/assets/scripts/demo-minigames.save");
    CheckAndExplainImport(parts);
    engine::CapturingLog log;
    TempDir elsewhere;
    {
        engine::DiskFiles files(elsewhere.str(), log);
        engine::ImportSave(parts, elsewhere.str(), files);
    }
    const auto importedPlayer = PlayerIn(elsewhere.str());
    const auto run = [](const std::function<void()>& child) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            child();
            std::_Exit(0);
        }
        return pid;
    };
    const int kills = std::max(8, Kills() / 3);
    int finished = 0, abandoned = 0;
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        const pid_t player = run([&] { Play(data, {}, static_cast<std::uint32_t>(kill + 100)); });
        int status = 0;
        ::waitpid(player, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        const auto before = PlayerIn(data);

        KillSwitch at;
        const bool byWrite = kill % 3 != 2;
        if (byWrite) {
            at.target = 1 + kill / 2 % 7;
            at.after = kill % 2 == 1;
        }
        const pid_t importer = run([&] {
            KillingFiles files(std::make_unique<engine::DiskFiles>(data, log), at);
            engine::ImportSave(parts, data, files);
        });
        if (!byWrite) {
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(random)));
            ::kill(importer, SIGKILL);
        }
        ::waitpid(importer, &status, 0);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;

        const std::string when =
            "after import " + std::to_string(kill) +
            (killed ? " killed" + (byWrite ? " at write " + std::to_string(at.target) : "") : " finished");
        // What every start does first.
        engine::DiskFiles files(data, log);
        const engine::ImportEnd end = engine::FinishImport(data, files);
        finished += end == engine::ImportEnd::Finished;
        abandoned += end == engine::ImportEnd::Abandoned;
        const auto after = PlayerIn(data);
        const bool imported = after == importedPlayer;
        EXPECT_TRUE(imported || after == before) << when;
        EXPECT_TRUE(imported || (killed && end != engine::ImportEnd::Finished)) << when;
        EXPECT_FALSE(imported && end == engine::ImportEnd::Abandoned) << when;
        ExpectWholeInventory(data, when);
        ExpectSoundDatabase(data, when);
        ExpectNothingUnexplained(data, when);
    }
    EXPECT_GT(finished, 0) << "no kill fell after the import took effect";
    EXPECT_GT(abandoned, 0) << "no kill fell before the import took effect";
}

}  // namespace
}  // namespace lootline::testing
