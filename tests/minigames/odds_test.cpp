// The odds of contracts and crafting, played through the real pages many times over with the
// game's own generator and fixed seeds. Files, preferences and the ledger are kept in memory so
// that thousands of rounds stay quick; the game logic is the same.

#include <array>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/headless/memory_files.h"
#include "engine/headless/memory_ledger.h"
#include "engine/headless/memory_preferences.h"
#include "engine/services/seeded_random.h"
#include "minigame_page.h"
#include "platform/xml.h"
#include "player_data/items.h"

namespace lootline::testing {
namespace {

const std::string kFixtures = std::string(LOOTLINE_SOURCE_DIR) + "/tests/fixtures/minigames/";
const std::string kInventoryFile = "/memory/Date.xml";

// A fixture page in memory with a seeded generator; each round starts from the same items.
class Rounds {
public:
    Rounds(const std::string& scene, std::string page, std::uint32_t seed) : page_(std::move(page)) {
        auto files = std::make_unique<engine::MemoryFiles>();
        files_ = files.get();
        game.services.files = std::move(files);
        game.services.prefs = std::make_unique<engine::MemoryPreferences>();
        game.services.ledger = std::make_unique<engine::MemoryLedger>(*game.services.prefs);
        game.services.random = std::make_unique<engine::SeededRandom>(seed);
        game.Start(scene);
        game.Awaken();
        game.Frames(1);
    }

    // Owns the items afresh and opens the page.
    void Begin(const std::vector<std::int32_t>& items) {
        files_->WriteAllText(kInventoryFile, InventoryText(OwnedItems(items)));
        Find(page_).SetActive(true);
    }
    // Closes the page; its list leaves at the end of the frame.
    void End() {
        Find(page_).SetActive(false);
        game.Frames(1);
    }
    void Press(const std::string& path) { game.world->Press(*Find(path).GetComponent<Button>()); }
    void TapAll(const std::string& list) {
        Object& content = Find(list);
        for (std::size_t i = 0; i < content.childCount(); ++i)
            game.world->Press(*content.child(i).GetComponent<Button>());
    }
    Object& Find(const std::string& path) { return *game.world->Find(path); }
    // The entries of the inventory file after the round.
    Entries File() {
        Entries entries;
        const XmlDocument file = game.platform().xml.Parse(files_->ReadAllText(kInventoryFile));
        for (const XmlElement& e : file.root.children)
            entries.emplace_back(std::stoi(std::string(*e.Attribute("id"))),
                                 std::stoi(std::string(*e.Attribute("idItems"))));
        return entries;
    }
    std::int32_t Price(std::int32_t idItems) {
        return FindCatalogue(game.platform()).At(idItems).itemsPricent;
    }

    TestGame game;

private:
    std::string page_;
    engine::MemoryFiles* files_ = nullptr;
};

// Within four standard errors of p over n rounds.
void ExpectShare(int hits, int n, double p, const std::string& what) {
    const double share = static_cast<double>(hits) / n;
    const double error = std::sqrt(p * (1 - p) / n);
    EXPECT_NEAR(share, p, 4 * error) << what << ": " << hits << " in " << n;
}

TEST(MinigameOdds, AContractTakesTheDearerSide501TimesIn1000) {
    constexpr int kRounds = 10000;
    const std::string page = "Canvas/Center/MiniGamesContracts";
    Rounds rounds(kFixtures + "contracts.json", page, 20261224);
    int dearer = 0;
    for (int i = 0; i < kRounds; ++i) {
        rounds.Begin({0, 1, 4});  // 1 + 2 + 997 = 1000
        rounds.TapAll(page + "/ContractPanel/List/Content");
        rounds.Press(page + "/Controls/Go");
        const Entries after = rounds.File();
        ASSERT_EQ(after.size(), 1u);
        const std::int32_t price = rounds.Price(after[0].second);
        ASSERT_TRUE(price > 500 && price <= 1500) << price;
        if (price > 1000) ++dearer;
        rounds.End();
    }
    ExpectShare(dearer, kRounds, 0.501, "dearer side");
}

TEST(MinigameOdds, ACraftSucceeds100TimesTheChancePlusOneIn10000) {
    constexpr int kRounds = 6000;
    const std::string page = "Canvas/Center/MiniGamesCraft";
    struct Case {
        std::vector<std::int32_t> items;
        std::string recipe;
        std::int32_t target;
        std::int32_t chance;
    };
    const std::vector<std::int32_t> cheap = {12, 12, 12, 12, 12};  // 40 for 3000
    const std::vector<std::int32_t> five = {0, 1, 2, 3, 4};        // 1500
    const Case cases[] = {
        {cheap, "Recipe3000", 5, 1},
        {five, "Recipe3000", 5, 50},
        {five, "Recipe1000", 6, 60},
    };
    std::array<int, 5> kept{};
    for (const Case& c : cases) {
        Rounds rounds(kFixtures + "craft.json", page, 7 + static_cast<std::uint32_t>(c.chance));
        int successes = 0;
        for (int i = 0; i < kRounds; ++i) {
            rounds.Begin(c.items);
            rounds.Press(page + "/ItemsCraft/" + c.recipe);
            rounds.Find(page + "/PanelCrafting").SetActive(true);
            rounds.TapAll(page + "/PanelCrafting/List/Content");
            rounds.Press(page + "/PanelCrafting/Go");
            const Entries after = rounds.File();
            ASSERT_EQ(after.size(), 1u);
            if (after[0].second == c.target) {
                ++successes;
            } else {
                ++kept.at(static_cast<std::size_t>(after[0].first - 2));  // save ids from 2, in slot order
            }
            rounds.End();
        }
        ExpectShare(successes, kRounds, (100.0 * c.chance + 1) / 10000, "chance " + std::to_string(c.chance));
    }
    // Every failure gave back one of the first four slots, each as often.
    const int failures = kept[0] + kept[1] + kept[2] + kept[3] + kept[4];
    EXPECT_EQ(kept[4], 0);
    for (std::size_t slot = 0; slot < 4; ++slot)
        ExpectShare(kept[slot], failures, 0.25, "slot " + std::to_string(slot));
}

}  // namespace
}  // namespace lootline::testing
