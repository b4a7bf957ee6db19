#include <gtest/gtest.h>
#include <string>

#include "platform/ledger.h"

namespace lootline::testing {
namespace {

// Players' ledgers hold these names, so the table is written out here rather than read from
// the game: a renamed action fails this test instead of leaving old rows unread.
TEST(LedgerAction, EveryActionKeepsItsStoredNameBothWays) {
    using enum LedgerAction;
    const struct {
        LedgerAction action;
        const char* stored;
    } kStored[] = {
        {StartingCoins, "starting coins"},
        {NegativeBalanceReplaced, "negative balance replaced"},
        {OpeningBalance, "opening balance"},
        {CoinsAdded, "coins added"},
        {CoinsTaken, "coins taken"},
        {CaseBought, "case bought"},
        {CaseReturned, "case returned"},
        {ItemWon, "item won"},
        {Kept, "kept"},
        {Sold, "sold"},
        {Contract, "contract"},
        {Crafted, "crafted"},
        {CraftFailed, "craft failed"},
        {BetReturned, "bet returned"},
        {SpinWon, "spin won"},
        {SpinLost, "spin lost"},
        {PromoCode, "promo code"},
        {AdvertReward, "advert reward"},
        {Imported, "imported"},
        {ImportFinished, "import finished"},
        {ImportGivenUp, "import given up"},
        {QuickSale, "quick sale"},
        {StoreCopy, "back to a store copy"},
    };
    ASSERT_EQ(std::size(kStored), kLedgerActionNames.size()) << "an action without its stored name here";
    for (const auto& c : kStored) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(StoredName(c.action), c.stored);
        EXPECT_EQ(ActionNamed(c.stored), c.action);
    }
}

TEST(LedgerAction, ANameTheGameDoesNotWriteIsNoAction) {
    for (const char* stored : {"", "Sold", "sold ", "case"})
        EXPECT_EQ(ActionNamed(stored), std::nullopt) << stored;
}

}  // namespace
}  // namespace lootline::testing
