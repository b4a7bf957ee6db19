/*
 * Keeps the coin balance as one shifted 32-bit number and writes its changes through the ledger.
 * AddCoins and SubtractionCoins go through Commit to CoinsSave, which gives the rows their
 * balances and hands them to Store. CommitEach works out a running balance itself and goes
 * straight to Store. Store puts the new number in the same ledger write as the rows, then shows
 * that balance on the label.
 */
#include "player_data/coins.h"

#include <string>
#include <utility>

#include "game_common/language_rule.h"
#include "game_common/money.h"
#include "game_common/scene_lookup.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace lootline {
namespace {

// Two's-complement wrap-around, so that every 32-bit balance survives the offset whatever
// its value, without signed overflow.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// Undoes WrappingAdd modulo 2^32: 0x7FFFFFFF plus 0x5A17C0DE is stored as 0xDA17C0DD, negative
// when signed, and subtracting gives 0x7FFFFFFF back.
std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

LedgerWrite Written(LedgerRow row) {
    LedgerWrite write;
    write.rows.push_back(std::move(row));
    return write;
}

}  // namespace

void Coins::Start() {
    // The key must exist before CoinsLoad runs below, since that subtracts `sum` from whatever
    // GetInt returns.
    if (!platform().prefs.HasKey("Coins"))
        CoinsSave(startCoins, Written(Row(StoredName(LedgerAction::StartingCoins))));
    if (CoinsLoad() < 0)
        CoinsSave(startCoins, Written(Row(StoredName(LedgerAction::NegativeBalanceReplaced))));
    ShowBalance(CoinsLoad());
}

std::int32_t Coins::CoinsLoad() { return BalanceOf(platform().prefs.GetInt("Coins")); }

std::int32_t Coins::BalanceOf(std::int32_t stored) { return WrappingSubtract(stored, sum); }

void Coins::AddCoins(std::int32_t amount) {
    Commit(amount, Written(Row(StoredName(LedgerAction::CoinsAdded))));
}

void Coins::SubtractionCoins(std::int32_t amount) {
    // Widened before the minus sign, because the negation of -2147483648 does not fit in 32 bits.
    Commit(-std::int64_t{amount}, Written(Row(StoredName(LedgerAction::CoinsTaken))));
}

std::int64_t Coins::Commit(std::int64_t amount, LedgerWrite with) {
    // Added in 64 bits and then clamped: 2147483000 plus 1000 gives 2147483647.
    return CoinsSave(SaturateToInt32(std::int64_t{CoinsLoad()} + amount), std::move(with));
}

LedgerRow Coins::Row(std::string action, std::vector<LedgerItem> spent, std::vector<LedgerItem> granted) {
    LedgerRow row;
    row.action = std::move(action);
    row.spent = std::move(spent);
    row.granted = std::move(granted);
    return row;
}

std::int64_t Coins::CoinsSave(std::int32_t coins, LedgerWrite with) {
    // Before the first start nothing is stored, which the ledger counts as no coins.
    std::int32_t before = platform().prefs.HasKey("Coins") ? CoinsLoad() : 0;
    // The first row carries the change; any after it find the balance already changed.
    for (LedgerRow& row : with.rows) {
        // Going from 100 to 70 with two rows, the first reads 100 to 70 and the second 70 to 70.
        row.coinsBefore = std::exchange(before, coins);
        row.coinsAfter = coins;
    }
    return Store(coins, with);
}

std::int64_t Coins::CommitEach(std::span<const std::int64_t> amounts, LedgerWrite with) {
    std::int32_t balance = platform().prefs.HasKey("Coins") ? CoinsLoad() : 0;
    for (std::size_t i = 0; i < with.rows.size(); ++i) {
        with.rows[i].coinsBefore = balance;
        // From 100 with amounts -30 and 50, the rows read 100 to 70 and 70 to 120. A row without
        // an amount counts as 0, and the clamp applies at each step.
        balance = SaturateToInt32(std::int64_t{balance} + (i < amounts.size() ? amounts[i] : 0));
        with.rows[i].coinsAfter = balance;
    }
    return Store(balance, with);
}

std::int64_t Coins::Store(std::int32_t coins, LedgerWrite& with) {
    with.ints.emplace_back("Coins", WrappingAdd(coins, sum));
    const std::int64_t id = platform().ledger.Write(with);
    // What was just stored is what the store would give back.
    ShowBalance(coins);
    return id;
}

void Coins::ShowBalance(std::int32_t balance) {
    Required(coinsText, "coinsText").text =
        ByLanguage(platform().prefs, "БАЛАНС: ", "BALANCE: ") + std::to_string(balance) + " p";
}

}  // namespace lootline
