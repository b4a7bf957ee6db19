/*
 * Runs the inventory panel on a headless game and checks that its buttons, the inventory file and
 * the balance agree after opening, closing and selling. A test hands Panel the text of the file,
 * launches the fixture scene, opens the panel and then presses buttons as a player would. Launch
 * comes before any lookup, because objects are found by path in the running world. Destroyed
 * buttons stay in the list until the frame ends, so a test runs a frame before it counts what is
 * left. The faulty cases damage the file or make its writing fail, and expect the other items and
 * the money to stay as they were.
 */
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/headless/recording_audio.h"
#include "engine/services/disk_files.h"
#include "engine/services/log_level.h"
#include "platform/widgets.h"
#include "player_data/drop.h"
#include "player_data_fixture.h"

namespace lootline::testing {
namespace {

using Entries = InventoryEntries;

// A fresh game on this scene has a balance of 1000, and its item 1 sells for 250; the sale tests
// rely on both numbers.
const std::string kScene = std::string(LOOTLINE_SOURCE_DIR) + "/tests/fixtures/inventory_panel/panel.json";
// The pictures of the fixture's catalogue, by item index.
const std::vector<std::string> kPictures = {"items/axe", "items/bow", "items/crown"};
// The container's height in the scene, before the first closing of the panel.
constexpr float kSceneHeight = 300;

// `n` entries with save ids from 2 and the fixture's three items in turn.
Entries Owned(int n) {
    // Owned(4) gives {2, 0}, {3, 1}, {4, 2}, {5, 0}: the save ids run on while the item index
    // wraps after 2.
    Entries entries;
    for (int i = 0; i < n; ++i) entries.emplace_back(i + 2, i % 3);
    return entries;
}

// The fixture scene with an inventory file written before the game starts.
class Panel {
public:
    // The file, the language and any service a test swaps in are set before the game starts. An
    // empty text writes no file at all, which is the case of a player without an inventory.
    void Launch(const std::string& fileText, const std::string& language = "EN") {
        if (!fileText.empty()) WriteText(path(), fileText);
        game.services.prefs->SetString("Language", language);
        game.Start(kScene);
        game.Awaken();
        game.Frames(1);
    }

    // No frame is needed here: the buttons are built while the panel is being activated, and the
    // tests count them straight away.
    void Open() { Find("Canvas/Inventory").SetActive(true); }
    // The destroyed buttons leave at the end of the frame.
    void Close() {
        Find("Canvas/Inventory").SetActive(false);
        game.Frames(1);
    }
    // The argument is a place in the list, not a save id: in {2, 0}, {3, 1}, {4, 2}, Tap(1) picks
    // save id 3.
    void Tap(std::size_t button) { game.world->Press(*content().child(button).GetComponent<Button>()); }
    // Needs the sale window opened by Tap first. It runs no frame, so a test can look at the state
    // between the press and the end of the frame.
    void ConfirmSale() {
        game.world->Press(*Find("Canvas/Inventory/List/ToSellDrop/Image/Sell").GetComponent<Button>());
    }

    Object& content() { return Find("Canvas/Inventory/List/Content"); }
    Object& window() { return Find("Canvas/Inventory/List/ToSellDrop"); }
    float height() { return content().rect().sizeDelta.y; }
    std::string balance() { return Find("Balance").GetComponent<Text>()->text; }
    std::string path() const { return game.dataDir() + "/Date.xml"; }

    // What the buttons stand for, in list order.
    Entries Buttons() {
        // A button destroyed during the current frame is still counted, so run a frame after a
        // sale before calling this.
        Entries shown;
        for (std::size_t i = 0; i < content().childCount(); ++i) {
            const Drop& drop = *content().child(i).GetComponent<Drop>();
            shown.emplace_back(drop.idSaveItems, drop.idItems);
        }
        return shown;
    }

    Entries FileEntries() {
        // Reads the file with pugixml directly, so that a mistake in the game's own reader cannot
        // hide one in its writer. as_int turns a missing or unreadable number into 0, so this
        // suits only files whose numbers are well formed.
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_file(path().c_str())) << path();
        Entries entries;
        for (pugi::xml_node e : doc.child("root").children("InventoryDrop")) {
            entries.emplace_back(e.attribute("id").as_int(), e.attribute("idItems").as_int());
        }
        return entries;
    }

    // Takes in all messages of the Info level, whoever logged them, so comparing the result also
    // shows that nothing else was said at that level.
    std::vector<std::string> InfoLines() {
        std::vector<std::string> lines;
        for (const auto& entry : game.log().entries()) {
            if (entry.level == engine::LogLevel::Info) lines.push_back(entry.message);
        }
        return lines;
    }

    // The cast is unchecked: the audio service of the running world has to be a RecordingAudio.
    const std::vector<engine::RecordingAudio::Played>& played() {
        return static_cast<engine::RecordingAudio&>(*game.world->services().audio).played();
    }

    TestGame game;

private:
    // Looks the object up anew at each call, so balance() still works after a restart. The path
    // must exist, since the result is dereferenced at once.
    Object& Find(const std::string& path) { return *game.world->Find(path); }
};

TEST(InventoryPanel, OpensWithOneButtonPerEntryAndGrowsARowAfterEveryThirdButton) {
    for (const int n : {0, 2, 3, 5, 7}) {
        SCOPED_TRACE(std::to_string(n) + " entries");
        Panel panel;
        panel.Launch(InventoryText(Owned(n)));
        // Whole-number division: 2 entries add nothing, 3 and 5 add one row of 230, and 7 add two,
        // 460. With 7 entries the first opening gives 300 + 460 = 760.
        const float rows = 230.0f * static_cast<float>(n / 3);

        panel.Open();
        EXPECT_EQ(panel.Buttons(), Owned(n));
        for (std::size_t i = 0; i < panel.content().childCount(); ++i) {
            EXPECT_EQ(panel.content().child(i).GetComponent<Image>()->sprite.name, kPictures[i % 3]);
        }
        EXPECT_EQ(panel.height(), kSceneHeight + rows);
        // The panel logs its button count each time it grows, so 7 entries leave "3" and "6", and
        // 2 entries leave nothing.
        std::vector<std::string> growths;
        for (int count = 3; count <= n; count += 3) growths.push_back(std::to_string(count));
        EXPECT_EQ(panel.InfoLines(), growths);

        panel.Close();
        EXPECT_EQ(panel.content().childCount(), 0u);
        // Closing sets a fixed height of 240 and does not go back to the scene's 300, so with 7
        // entries the second opening gives 240 + 460 = 700. Heights and buttons must not pile up
        // from one opening to the next.
        EXPECT_EQ(panel.height(), 240);
        EXPECT_EQ(panel.content().rect().sizeDelta.x, 0);

        panel.Open();
        EXPECT_EQ(panel.Buttons(), Owned(n));
        EXPECT_EQ(panel.height(), 240 + rows);
    }
}

// Having no file is an ordinary state, so it must not be logged as an error.
TEST(InventoryPanel, WithoutAnInventoryFileTheGridStaysEmpty) {
    Panel panel;
    panel.Launch("");
    panel.Open();
    EXPECT_EQ(panel.content().childCount(), 0u);
    EXPECT_EQ(panel.height(), kSceneHeight);
    EXPECT_EQ(panel.game.log().Count(engine::LogLevel::Error), 0u);
}

TEST(InventoryPanel, SellingPaysThePriceAndRemovesTheEntryAndItsButton) {
    Panel panel;
    panel.Launch(InventoryText({{2, 0}, {3, 1}, {4, 2}}));
    panel.Open();

    panel.Tap(1);
    EXPECT_TRUE(panel.window().activeSelf());
    EXPECT_EQ(panel.window().Find("Image/PanelDrop/Drop")->GetComponent<Image>()->sprite.name, "items/bow");
    EXPECT_EQ(panel.window().Find("Image/Sell/Text")->GetComponent<Text>()->text, "sell for 250 p");
    // Stops the test here if nothing was played, because the next line reads the first element.
    ASSERT_EQ(panel.played().size(), 1u);
    EXPECT_EQ(panel.played()[0].object, "CategoriesSystems");

    // The payment, the file and the window all change within the press itself, before any frame
    // runs: 1000 + 250 = 1250.
    panel.ConfirmSale();
    EXPECT_EQ(panel.balance(), "BALANCE: 1250 p");
    EXPECT_EQ(panel.FileEntries(), (Entries{{2, 0}, {4, 2}}));
    EXPECT_FALSE(panel.window().activeSelf());
    EXPECT_EQ(panel.content().childCount(), 3u) << "the button leaves at the end of the frame";

    panel.game.Frames(1);
    EXPECT_EQ(panel.Buttons(), (Entries{{2, 0}, {4, 2}}));
    EXPECT_EQ(panel.height(), kSceneHeight + 230) << "a sale does not shrink the list";

    // Opening again rebuilds the list from the file, so the sold item would come back here if only
    // its button had been removed.
    panel.Close();
    panel.Open();
    EXPECT_EQ(panel.Buttons(), (Entries{{2, 0}, {4, 2}}));

    // A restart shows that the payment was stored and not merely displayed.
    panel.game.Restart();
    panel.game.Frames(1);
    EXPECT_EQ(panel.balance(), "BALANCE: 1250 p");
}

TEST(InventoryPanel, SaleTextEndsInALatinPInBothLanguages) {
    const struct {
        const char* language;
        const char* text;
    } cases[] = {{"RU", "продать за 250 p"}, {"EN", "sell for 250 p"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Panel panel;
        panel.Launch(InventoryText({{2, 1}}), c.language);
        panel.Open();
        panel.Tap(0);
        const std::string text = panel.window().Find("Image/Sell/Text")->GetComponent<Text>()->text;
        EXPECT_EQ(text, c.text);
        // Compares the last two bytes. The Cyrillic letter that looks like "p" takes two bytes in
        // UTF-8, so it would fill both places and fail the check.
        EXPECT_EQ(text.substr(text.size() - 2), " p");
    }
}

TEST(InventoryPanel, ClosingThePanelClosesAnOpenSaleWindow) {
    Panel panel;
    panel.Launch(InventoryText(Owned(4)));
    panel.Open();
    panel.Tap(2);
    ASSERT_TRUE(panel.window().activeSelf());

    panel.Close();
    EXPECT_FALSE(panel.window().activeSelf());

    // The window lies inside the panel, so if it were left active it would show again with the
    // next opening.
    panel.Open();
    EXPECT_FALSE(panel.window().activeSelf());
    EXPECT_EQ(panel.Buttons(), Owned(4));
}

TEST(InventoryPanel, SaleOfAnEntryNoLongerInTheFilePaysNothingYetWritesBackAndCloses) {
    Panel panel;
    panel.Launch(InventoryText({{2, 0}, {3, 1}, {4, 2}}));
    panel.Open();
    panel.Tap(1);
    // Meanwhile the entry went another road, in a file laid out by another hand.
    WriteText(panel.path(),
              R"(<root><InventoryDrop idItems="0" id="2"/><InventoryDrop id="4" idItems="2"/></root>)");

    panel.ConfirmSale();
    panel.game.Frames(1);
    EXPECT_EQ(panel.balance(), "BALANCE: 1000 p");
    // The parsed tree is written back, so the spacing becomes the store's own while the first
    // entry keeps idItems before id.
    EXPECT_EQ(ReadText(panel.path()), R"(<root>
  <InventoryDrop idItems="0" id="2" />
  <InventoryDrop id="4" idItems="2" />
</root>
)");
    EXPECT_FALSE(panel.window().activeSelf());
    // The button of save id 3 stays: a sale that found no entry to remove leaves the list alone
    // until it is next rebuilt.
    EXPECT_EQ(panel.Buttons(), (Entries{{2, 0}, {3, 1}, {4, 2}}));
}

// The unnamed namespace keeps this apart from the Crash in inventory_crash_test.cpp, which sits in
// the same outer namespace.
struct Crash : std::runtime_error {
    Crash() : std::runtime_error("the disk is full") {}
};

// A sale that cannot read or cannot write the file must neither pay nor lose the item.
TEST(InventoryPanel, SaleThatCannotReadOrWriteTheFileChangesNothing) {
    const std::string owned = InventoryText({{2, 0}, {3, 1}});
    const struct {
        const char* fault;
        std::string fileAtSale;
        bool writesFail;
    } cases[] = {{"unreadable file", "not an inventory", false}, {"write fails", owned, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        Panel panel;
        auto files = std::make_unique<engine::DiskFiles>(panel.game.dataDir(), *panel.game.services.log);
        // With writesFail set, the hook throws at whatever step of a write comes first. WriteText
        // does not go through this service, so the test can still lay down files while the fault
        // is on.
        files->SetFaultInjection([&](engine::WriteStep) {
            if (c.writesFail) throw Crash();
        });
        panel.game.services.files = std::move(files);
        panel.Launch(owned);
        panel.Open();
        panel.Tap(1);
        WriteText(panel.path(), c.fileAtSale);

        // The press must return normally: the failure ends as a logged error, with the window
        // still open and the item still listed.
        panel.ConfirmSale();
        panel.game.Frames(1);
        EXPECT_EQ(panel.balance(), "BALANCE: 1000 p");
        EXPECT_EQ(ReadText(panel.path()), c.fileAtSale);
        EXPECT_TRUE(panel.window().activeSelf());
        EXPECT_EQ(panel.Buttons(), (Entries{{2, 0}, {3, 1}}));
        EXPECT_TRUE(panel.game.log().Contains(engine::LogLevel::Error, "Inventory.SellingDrop"));
    }
}

// One entry whose numbers cannot be read is left out and said; every other item shows.
TEST(InventoryPanel, AnEntryWhoseNumbersCannotBeReadIsLeftOutAndTheRestShown) {
    Panel panel;
    // The bad entry stands between two good ones, so seeing both 2 and 4 shows that reading goes
    // on past it.
    panel.Launch(R"(<root><InventoryDrop id="2" idItems="1" /><InventoryDrop id="three" idItems="1" />)"
                 R"(<InventoryDrop id="4" idItems="0" /></root>)");
    panel.Open();
    EXPECT_EQ(panel.Buttons(), (Entries{{2, 1}, {4, 0}}));
    EXPECT_TRUE(panel.game.log().Contains(engine::LogLevel::Error, "holds an entry without a readable id"));
}

TEST(InventoryPanel, AnItemOutsideTheCatalogueIsSkippedWithOneErrorAndTheRestShown) {
    // These indexes are readable numbers out of range: 3 is the first past the three items, -1
    // lies below them, and 2147483647 is the largest 32-bit value.
    for (const char* idItems : {"3", "-1", "2147483647"}) {
        SCOPED_TRACE(idItems);
        Panel panel;
        panel.Launch(std::string(R"(<root><InventoryDrop id="2" idItems="1" />)") +
                     R"(<InventoryDrop id="3" idItems=")" + idItems + R"(" />)" +
                     R"(<InventoryDrop id="4" idItems="0" /></root>)");
        panel.Open();
        EXPECT_EQ(panel.Buttons(), (Entries{{2, 1}, {4, 0}}));
        const auto& entries = panel.game.log().entries();
        const auto errors = std::count_if(entries.begin(), entries.end(),
                                          [](const auto& e) { return e.level == engine::LogLevel::Error; });
        EXPECT_EQ(errors, 1);
        EXPECT_TRUE(panel.game.log().Contains(engine::LogLevel::Error,
                                              std::string("save id 3 holds item index ") + idItems));
    }
}

}  // namespace
}  // namespace lootline::testing
