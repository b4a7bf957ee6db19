// The collection album of the shipped scene over a small ledger and inventory: what shows in
// colour and what as a silhouette, the copies held, the completions, the arrows, and the tick
// of a completed case in the case list.

#include "shell/collection_album.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/world.h"
#include "platform/ledger.h"
#include "platform/widgets.h"
#include "player_data/player_data_fixture.h"
#include "shell/swich_categories.h"
#include "support/shipped_paths.h"
#include "support/test_game.h"

namespace lootline::testing {
namespace {

const std::string kPage = "Canvas/Center/Album";
constexpr std::int32_t kAlbumPage = 13;
constexpr std::int32_t kCaseListPage = 0;
// The Dock Crate lists, in this order, items 56 (Amber), 47 (Red), 35 (Purple), 20 and 24
// (VioletBlue), then eight Blue ones.
const std::vector<std::int32_t> kDockCrate{56, 47, 35, 20, 24, 0, 4, 5, 6, 7, 10, 13, 14};

class CollectionAlbumTest : public ::testing::Test {
protected:
    // The ledger's rows are written once the game has started; the file is there before it.
    void Open(const std::string& language, std::vector<LedgerRow> rows, const std::string& inventory,
              std::int32_t page = kAlbumPage) {
        game.services.prefs->SetString("Language", language);
        WriteText(game.dataDir() + "/Date.xml", inventory);
        game.Start(kShippedScene);
        game.Awaken();
        game.Frames(1);
        LedgerWrite write;
        write.rows = std::move(rows);
        game.platform().ledger.Write(write);
        Show(page);
    }
    void Show(std::int32_t page) {
        game.world->Find("CategoriesSystems")->GetComponent<SwichCategories>()->ActiveCategories(page);
        game.Frames(1);
    }
    Object& Find(const std::string& path) {
        Object* found = game.world->Find(path);
        if (!found) throw std::runtime_error("no " + path);
        return *found;
    }
    std::string TextAt(const std::string& path) {
        return Find(kPage + "/" + path).GetComponent<Text>()->text;
    }
    Object& Cell(int place) { return Find(kPage + "/Grid/Item" + std::to_string(place)); }
    Color PictureColor(int place) { return Cell(place).Find("Picture")->GetComponent<Image>()->color; }
    CollectionAlbum& Album() { return *Find(kPage).GetComponent<CollectionAlbum>(); }

    TestGame game;
};

// Item 56 was won and sold at once; item 20 was won and kept, and the file holds a second
// copy the ledger never gave.
std::vector<LedgerRow> WonAndSold() {
    return {
        {100, "item won", 4000, 4000, {}, {{0, 56}}, "Dock Crate"},
        {101, "sold", 4000, 16000, {{0, 56}}, {}},
        {200, "item won", 16000, 16000, {}, {{0, 20}}, "Dock Crate"},
        {201, "kept", 16000, 16000, {}, {{2, 20}}},
    };
}
const std::string kTwoOfItem20 = InventoryText({{2, 20}, {3, 20}});

TEST_F(CollectionAlbumTest, ShowsWhatWasEverWonInColourWithTheCopiesHeld) {
    Open("EN", WonAndSold(), kTwoOfItem20);
    EXPECT_EQ(TextAt("Header/Name"), "Dock Crate");
    EXPECT_EQ(TextAt("Header/Completion"), "2 / 13");
    EXPECT_FALSE(Find(kPage + "/Header/Complete").activeSelf());
    EXPECT_EQ(TextAt("Catalogue/Text"), "Whole collection: 2 / 78");
    EXPECT_EQ(Find(kPage + "/Header/Icon").GetComponent<Image>()->sprite.name, "ui/cases/case_01");

    const Color white{1, 1, 1, 1};
    const Color silhouette = Album().silhouette;
    for (int place = 1; place <= static_cast<int>(kDockCrate.size()); ++place) {
        SCOPED_TRACE("item " + std::to_string(kDockCrate[place - 1]));
        const bool won = place == 1 || place == 4;
        EXPECT_TRUE(Cell(place).activeSelf());
        EXPECT_EQ(PictureColor(place), won ? white : silhouette);
        EXPECT_NE(Cell(place).Find("Picture")->GetComponent<Image>()->sprite.name, "");
    }
    // Sold, it still counts as won, and none is held.
    EXPECT_FALSE(Cell(1).Find("Count")->activeSelf());
    EXPECT_EQ(Cell(1).Find("Rarity")->GetComponent<Image>()->color, Album().rarityColors[4]);
    EXPECT_TRUE(Cell(4).Find("Count")->activeSelf());
    EXPECT_EQ(Cell(4).Find("Count")->GetComponent<Text>()->text, "×2");
    EXPECT_EQ(Cell(2).Find("Rarity")->GetComponent<Image>()->color, silhouette);
}

TEST_F(CollectionAlbumTest, TheArrowsGoRoundTheCasesAndSpeakRussian) {
    Open("RU", WonAndSold(), kTwoOfItem20);
    EXPECT_EQ(TextAt("Catalogue/Text"), "Вся коллекция: 2 / 78");
    Album().Next();
    EXPECT_EQ(TextAt("Header/Name"), "Посылка удачи");
    EXPECT_EQ(TextAt("Header/Completion"), "0 / 13");
    Album().Previous();
    Album().Previous();
    EXPECT_EQ(TextAt("Header/Name"), "Солнечный ковчег");
    EXPECT_EQ(TextAt("Header/Completion"), "0 / 14");
    // The last case has a cell more than the first: none is left over from the shorter grid.
    int shown = 0;
    Object& grid = Find(kPage + "/Grid");
    for (std::size_t i = 0; i < grid.childCount(); ++i) shown += grid.child(i).activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 14);
    // Locked at level 16, the link to the case does not open it.
    EXPECT_FALSE(Find(kPage + "/ToCase").GetComponent<Button>()->interactable);
}

TEST_F(CollectionAlbumTest, ACaseWhoseEveryItemWasWonIsTickedInTheCaseList) {
    std::vector<LedgerRow> rows;
    for (const std::int32_t idItems : kDockCrate)
        rows.push_back({idItems, "item won", 4000, 4000, {}, {{0, idItems}}, "Dock Crate"});
    Open("EN", rows, "<root>\n</root>\n", kCaseListPage);
    EXPECT_TRUE(Find("Canvas/Center/Cases/List/Case1/Complete").activeSelf());
    EXPECT_FALSE(Find("Canvas/Center/Cases/List/Case2/Complete").activeSelf());
    Show(kAlbumPage);
    EXPECT_EQ(TextAt("Header/Completion"), "13 / 13");
    EXPECT_TRUE(Find(kPage + "/Header/Complete").activeSelf());
}

}  // namespace
}  // namespace lootline::testing
