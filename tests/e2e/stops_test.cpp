// The shipped game stopped at every point between paying and owning, and started again: what
// the player paid for is never lost nor had twice, and the player is told what was finished.

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <pugixml.hpp>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "app/commands/audit_command.h"
#include "case_opening/open_case.h"
#include "engine/headless/headless_host.h"
#include "engine/headless/memory_ledger.h"
#include "engine/services/seeded_random.h"
#include "platform/ledger.h"
#include "platform/widgets.h"
#include "player_data/coins.h"
#include "player_data/drop.h"
#include "player_data/items.h"
#include "player_data/pending_actions.h"
#include "player_data/player_data_fixture.h"
#include "support/landing_files.h"
#include "support/shipped_paths.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

// Plays the shipped scene headless through paying, winning, keeping and selling, and breaks the
// run off at chosen points. A stop is a call of Launch, which throws the world and services away
// and builds new ones over the same data folder, so only what reached the disk carries over.
// Failures come from two switches: a file write that lands but reports an error, and a ledger that
// throws. The tests tap as a player does, then compare the inventory file, the balance, the ledger
// and the notice. Pay comes before Watch, and Watch before a keep or a sale of the win.
const std::string kScene = kShippedScene;
const std::string kPanel = "Canvas/Center/PanelOpenCase";
const std::string kWinView = kPanel + "/WinDrop";
const std::string kList = "Canvas/Center/Inventory/List";
const std::string kNotice = "Canvas/Notice";

// One saved item: id is its own save id, idItems its index in the catalogue. The equality lets
// whole inventories be compared, so the order of items in the file counts too.
struct Entry {
    std::int32_t id;
    std::int32_t idItems;
    friend bool operator==(const Entry&, const Entry&) = default;
};

class Stops : public ::testing::Test {
protected:
    void SetUp() override { Launch(); }

    // A start of the game on the same data folder, as after a stop of any kind.
    void Launch(const std::string& language = "EN", bool memoryLedger = false) {
        // The old world has to go first, since it was started with the services that the next
        // statement replaces.
        game.world.reset();
        game.services =
            engine::MakeHeadlessServices({game.dataDir(), 1}, std::make_unique<engine::CapturingLog>());
        if (memoryLedger) {
            auto ledger = std::make_unique<engine::MemoryLedger>(*game.services.prefs);
            // The hook looks at ledgerFails each time it is called, so a test can turn the failure
            // on and off in the middle of a run without another start.
            ledger->SetFaultInjection([this](int) {
                if (ledgerFails) throw std::runtime_error("ledger: disk full");
            });
            game.services.ledger = std::move(ledger);
        }
        // Replaces the generator so that each start draws from the next seed: SetUp takes 1, the
        // first further Launch takes 2. Runs stay repeatable, but a restart does not replay the
        // same draws.
        game.services.random = std::make_unique<engine::SeededRandom>(seed++);
        auto landing = std::make_unique<LandingFiles>(std::move(game.services.files));
        // The raw pointer is taken before the move, because the services own the wrapper from then
        // on. It is good only until the next Launch.
        files = landing.get();
        game.services.files = std::move(landing);
        // The default argument is EN, so a plain Launch() sets the language back to English; only
        // an empty string leaves the stored one.
        if (!language.empty()) game.services.prefs->SetString("Language", language);
        game.Start(kScene);
        game.Awaken();
        game.Frames(30);
    }

    void Tap(const std::string& path) { host.Tap(*game.world, path); }
    // SELL on the win view, and yes when the game asks first about a dear win.
    void SellTheWin() {
        Tap(kPanel + "/Sell");
        if (Shown(kPanel + "/SellConfirm")) Tap(kPanel + "/SellConfirm/Panel/Yes");
    }
    bool Shown(const std::string& path) {
        Object* object = game.world->Find(path);
        return object && object->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) { return game.world->Find(path)->GetComponent<Text>()->text; }
    std::int32_t Balance() { return game.world->Find("Camera")->GetComponent<Coins>()->CoinsLoad(); }
    std::int32_t Price() { return game.world->Find(kPanel)->GetComponent<OpenCase>()->pricentCase; }

    // Pays for the first case; returns its price.
    std::int32_t Pay() {
        Tap("Canvas/Center/Cases/List/Case1");
        // Read once the case has been chosen, as the price belongs to the case the panel is
        // showing.
        const std::int32_t price = Price();
        Tap(kPanel + "/CaseOpner/Open");
        return price;
    }
    // Plays the strip until the win view shows its buttons; returns the won item's index.
    std::int32_t Watch() {
        // Plays at most 720 frames, and none at all if the Keep button is already showing, so it
        // can also be called just to read the won item.
        for (int frame = 0; frame < 12 * 60 && !Shown(kPanel + "/Keep"); ++frame) game.Frames(1);
        EXPECT_TRUE(Shown(kWinView));
        return game.world->Find(kPanel)->GetComponent<OpenCase>()->winObject->GetComponent<Drop>()->idItems;
    }
    std::int32_t PriceOf(std::int32_t idItems) {
        return FindCatalogue(game.platform()).At(idItems).itemsPricent;
    }

    struct KeptSale {
        std::int32_t won;
        std::int32_t balanceBefore;
    };
    // Wins and keeps an item, then sells it from the inventory with a write that lands and
    // reports a failure. Returns the item's index and the balance before the sale.
    KeptSale SellAKeptItemWithAFailingWrite() {
        Pay();
        const std::int32_t won = Watch();
        // This keep is written normally; the failure is switched on only after it, so that it hits
        // the write of the sale alone.
        Tap(kPanel + "/Keep");
        const std::int32_t before = Balance();
        Tap("Canvas/NavBar/Inventory");
        game.Frames(1);
        Tap(kList + "/Content/InvItem");
        files->failAfterWriting = true;
        Tap(kList + "/ToSellDrop/Image/Sell");
        return {won, before};
    }

    std::vector<Entry> Inventory() {
        pugi::xml_document doc;
        // A file that is missing or does not parse gives an empty list, so an empty result alone
        // does not prove that the file is sound.
        if (!doc.load_file((game.dataDir() + "/Date.xml").c_str())) return {};
        std::vector<Entry> entries;
        for (pugi::xml_node e : doc.child("root").children("InventoryDrop"))
            entries.push_back({e.attribute("id").as_int(), e.attribute("idItems").as_int()});
        return entries;
    }
    std::vector<std::string> Actions() {
        std::vector<std::string> actions;
        for (const LedgerRow& row : game.platform().ledger.Rows()) actions.push_back(row.action);
        return actions;
    }
    // An empty string means that no notice is showing.
    std::string Notice() { return Shown(kNotice) ? TextAt(kNotice + "/Panel/Text") : std::string(); }

    TestGame game;
    engine::HeadlessHost host;
    LandingFiles* files = nullptr;
    bool ledgerFails = false;
    std::uint32_t seed = 1;
};

TEST_F(Stops, APaidCaseNotYetWonIsReturned) {
    for (const std::string language : {"EN", "RU"}) {
        const std::int32_t before = Balance();
        const std::int32_t price = Pay();
        // Long enough for the strip to be moving but not to stop, so the start that follows finds
        // a case paid for and no win.
        game.Frames(60);
        EXPECT_EQ(Balance(), before - price);

        Launch(language);
        EXPECT_EQ(Balance(), before);
        EXPECT_EQ(Notice(), language == "RU"
                                ? "Ваш последний кейс возвращён: +" + std::to_string(price) + "\u00A0p"
                                : "Your last case was returned: +" + std::to_string(price) + "\u00A0p");
        EXPECT_EQ(Inventory(), std::vector<Entry>{});
        EXPECT_TRUE(game.platform().ledger.Pending().empty());
        Tap(kNotice + "/Panel/Close");
        EXPECT_FALSE(Shown(kNotice));
    }
    // The starting coins are given once, although the game was started three times, and each
    // purchase is matched by one return.
    EXPECT_EQ(Actions(), (std::vector<std::string>{"starting coins", "case bought", "case returned",
                                                   "case bought", "case returned"}));
}

TEST_F(Stops, AWonItemIsKeptWhenTheGameStopsOnTheWinView) {
    const std::int32_t before = Balance();
    const std::int32_t price = Pay();
    const std::int32_t won = Watch();

    Launch();
    EXPECT_EQ(Balance(), before - price);
    EXPECT_EQ(Inventory(), (std::vector<Entry>{{2, won}}));
    EXPECT_EQ(Notice(), "The item you won last time was put in your inventory.");
    // The first item gets save id 2, one above the counter's 1. Finishing the keep at the start
    // moves the counter to 2, so the next item gets 3.
    EXPECT_EQ(game.platform().prefs.GetInt("id"), 2);

    // And the next item goes on from there.
    Pay();
    const std::int32_t next = Watch();
    Tap(kPanel + "/Keep");
    EXPECT_EQ(Inventory(), (std::vector<Entry>{{2, won}, {3, next}}));
}

TEST_F(Stops, AKeepWhoseWriteReportsAFailureAddsTheItemOnce) {
    const std::int32_t before = Balance();
    const std::int32_t price = Pay();
    const std::int32_t won = Watch();
    files->failAfterWriting = true;
    Tap(kPanel + "/Keep");
    ASSERT_TRUE(Shown(kWinView)) << "a keep that reports a failure stays to be tapped again";
    EXPECT_EQ(Inventory(), (std::vector<Entry>{{2, won}}));
    // The write failure is still switched on here. The second keep gets through because the item's
    // id is already in the file and nothing needs writing, which is why the count of writes stays
    // at 1.
    Tap(kPanel + "/Keep");
    EXPECT_EQ(Inventory(), (std::vector<Entry>{{2, won}}));
    EXPECT_EQ(files->writes, 1);
    EXPECT_FALSE(Shown(kWinView));
    EXPECT_EQ(Balance(), before - price);

    Launch();
    EXPECT_EQ(Inventory(), (std::vector<Entry>{{2, won}}));
    EXPECT_EQ(Balance(), before - price);
}

TEST_F(Stops, ASaleAfterAKeepThatReachedTheFilePaysNothing) {
    const std::int32_t before = Balance();
    const std::int32_t price = Pay();
    const std::int32_t won = Watch();
    // The one write of the keep lands and reports a failure; the view stays, as a failed
    // operation leaves it.
    files->failAfterWriting = true;
    game.world->Find(kPanel)->GetComponent<OpenCase>()->open = false;
    try {
        game.world->Find(kPanel)->GetComponent<OpenCase>()->SellEndSaveDrop(false);
    } catch (const FileError&) {}
    // The sale gets working writes, so its paying nothing can only come from the item already
    // being in the inventory.
    files->failAfterWriting = false;
    ASSERT_TRUE(Shown(kWinView));
    SellTheWin();
    EXPECT_EQ(Inventory(), (std::vector<Entry>{{2, won}}));
    // Had the sale paid as well, the balance would be higher by the item's price and the player
    // would have both the item and its coins.
    EXPECT_EQ(Balance(), before - price);
}

TEST_F(Stops, AnInventorySaleActsOnceWhateverItsWriteReports) {
    const auto [won, before] = SellAKeptItemWithAFailingWrite();
    EXPECT_EQ(Inventory(), std::vector<Entry>{});
    // The item has left the file but no coins have come yet: the sale is half done, and the second
    // tap must add the price without looking for the item again.
    EXPECT_EQ(Balance(), before);
    ASSERT_TRUE(Shown(kList + "/ToSellDrop"));
    files->failAfterWriting = false;
    Tap(kList + "/ToSellDrop/Image/Sell");
    EXPECT_EQ(Balance(), before + PriceOf(won));
    EXPECT_FALSE(Shown(kList + "/ToSellDrop"));
    game.Frames(1);
    EXPECT_EQ(game.world->Find(kList + "/Content")->childCount(), 0u);
}

TEST_F(Stops, AnInventorySaleStoppedAfterItsWriteIsPaidAtTheNextStart) {
    const auto [won, before] = SellAKeptItemWithAFailingWrite();
    EXPECT_EQ(Balance(), before);

    Launch();
    EXPECT_EQ(Inventory(), std::vector<Entry>{});
    // The start pays from what was recorded of the sale, since the item itself is no longer in the
    // file to be priced.
    EXPECT_EQ(Balance(), before + PriceOf(won));
    EXPECT_EQ(Notice(), "Your last sale was finished: +" + std::to_string(PriceOf(won)) + "\u00A0p");
}

TEST_F(Stops, AFailedLedgerWriteTakesNoCoinsAndShowsNoWinItCannotKeep) {
    Launch("EN", true);
    const std::int32_t before = Balance();
    ledgerFails = true;
    // The purchase fails at its ledger write, so neither the coins nor the strip may move.
    Pay();
    EXPECT_EQ(Balance(), before);
    EXPECT_FALSE(Shown(kPanel + "/Sp"));

    ledgerFails = false;
    const std::int32_t price = Price();
    Tap(kPanel + "/CaseOpner/Open");
    game.Frames(12 * 60);
    ASSERT_TRUE(Shown(kWinView));
    // Once more, failing at the stop: the strip stays stopped and tries each frame.
    SellTheWin();
    Tap(kPanel + "/CaseOpner/Open");
    // Waits for the strip to get under way, so that the purchase is already written when the
    // ledger starts to fail and the failure falls on recording the win.
    for (int frame = 0; frame < 12 * 60 && !game.world->Find(kPanel)->GetComponent<OpenCase>()->open; ++frame)
        game.Frames(1);
    ledgerFails = true;
    game.Frames(12 * 60);
    EXPECT_FALSE(Shown(kWinView));
    ledgerFails = false;
    // One frame is enough once the ledger works again, because the stopped strip tries anew each
    // frame.
    game.Frames(1);
    EXPECT_TRUE(Shown(kWinView));
    const std::int32_t won = Watch();
    Tap(kPanel + "/Keep");
    EXPECT_EQ(Inventory().size(), 1u);
    EXPECT_EQ(Inventory().back().idItems, won);
    // Two cases were paid for and one win sold, which leaves before - 2 × price + sale. That is
    // below before - price only if the sold win fetched less than a case, which the fixed seed
    // settles.
    EXPECT_LT(Balance(), before - price);
}

// The won item's save id is given as the strip stops and held by the journal until the keep:
// an item granted meanwhile gets the next one, and only the keep moves the counter on.
TEST_F(Stops, AWonItemHoldsItsSaveIdUntilKeptAndNoOtherItemGetsIt) {
    Pay();
    const std::int32_t won = Watch();
    EXPECT_EQ(game.platform().prefs.GetInt("id"), 1);
    // Save id 0 asks for the next free one. The counter stands at 1 and the waiting win holds 2,
    // so catalogue item 5 gets 3.
    PendingActions(game.platform()).Run({.action = "contract", .grant = {{0, 5}}});
    EXPECT_EQ(Inventory(), (std::vector<Entry>{{3, 5}}));
    EXPECT_EQ(game.platform().prefs.GetInt("id"), 3);
    Tap(kPanel + "/Keep");
    // The win is added after the granted item but with its earlier id 2, and the counter stays at
    // 3: setting it back to 2 would hand out 3 a second time.
    EXPECT_EQ(Inventory(), (std::vector<Entry>{{3, 5}, {2, won}}));
    EXPECT_EQ(game.platform().prefs.GetInt("id"), 3);
}

TEST_F(Stops, AnUnreadableInventoryIsShownAndKeepUsesUpNoSaveId) {
    const std::int32_t before = Balance();
    const std::int32_t price = Pay();
    const std::int32_t won = Watch();
    const std::string path = game.dataDir() + "/Date.xml";
    // Cut off in the middle of a tag, so that the XML does not parse.
    WriteText(path, "<root><InventoryDrop");
    Tap(kPanel + "/Keep");
    EXPECT_NE(Notice().find("cannot be read"), std::string::npos) << Notice();
    EXPECT_NE(Notice().find(path), std::string::npos) << Notice();
    EXPECT_TRUE(Shown(kWinView)) << "a keep that cannot be written must not look done";
    // The counter has not moved, so the failed keep has used up no id.
    EXPECT_EQ(game.platform().prefs.GetInt("id"), 1);

    // The player can still sell it, and the file is left as it was.
    SellTheWin();
    EXPECT_EQ(Balance(), before - price + PriceOf(won));
    // Compares the raw text, as Inventory() would give an empty list for this file whether or not
    // it had been changed.
    EXPECT_EQ(ReadText(path), "<root><InventoryDrop");
}

TEST_F(Stops, APlayerFromBeforeTheLedgerStartsItWithWhatTheyOwn) {
    Pay();
    const std::int32_t won = Watch();
    Tap(kPanel + "/Keep");
    const std::int32_t balance = Balance();
    game.world.reset();
    // The same data as a version of the game without a ledger would have left it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((game.dataDir() + "/prefs.sqlite3").c_str(), &db), SQLITE_OK);
    // Both tables go, the journal as well as the ledger, while the coins and the id counter stay
    // in the same database.
    ASSERT_EQ(sqlite3_exec(db, "DROP TABLE ledger; DROP TABLE pending", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    Launch();
    const std::vector<LedgerRow> rows = game.platform().ledger.Rows();
    // The earlier purchase and keep cannot be recovered, so a single row stands for them: from 0
    // to the present balance, granting the item with id 2.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].action, "opening balance");
    EXPECT_EQ(rows[0].coinsBefore, 0);
    EXPECT_EQ(rows[0].coinsAfter, balance);
    EXPECT_EQ(rows[0].granted, (std::vector<LedgerItem>{{2, won}}));
    game.world.reset();
    // That one opening row must account for all the coins and items, or the audit would list a
    // difference.
    EXPECT_EQ(Audit(ReadAuditInput(game.dataDir())).differences, std::vector<std::string>{});
}

}  // namespace
}  // namespace lootline::testing
