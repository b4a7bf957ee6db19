#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game_common/follows_language.h"
#include "platform/ledger.h"
#include "platform/scene.h"
#include "platform/widgets.h"

namespace lootline {

// The wallet. The balance lives only in the store, under "Coins", shifted by `sum`, so that
// the stored number is not the balance a player would look for. Every change stops at the
// 32-bit limits and is written with its ledger row in one transaction.
class Coins : public Component, public FollowsLanguage {
public:
    static constexpr std::string_view kTypeName = "Coins";
    template <class D>
    static void Describe(D& d) {
        d.Field("coinsText", &Coins::coinsText)
            .Field("startCoins", &Coins::startCoins)
            .Operation("AddCoins", &Coins::AddCoins)
            .Operation("SubtractionCoins", &Coins::SubtractionCoins);
    }

    ComponentRef<Text> coinsText;
    std::int32_t startCoins = 0;

    void Start() override;
    void LanguageChanged() override { ShowBalance(CoinsLoad()); }

    std::int32_t CoinsLoad();
    // The balance that a value stored under "Coins" stands for.
    static std::int32_t BalanceOf(std::int32_t stored);
    void AddCoins(std::int32_t amount);
    void SubtractionCoins(std::int32_t amount);

    // The one road of a balance change: adds `amount` and writes `with` in the same
    // transaction, each of its rows given the balance before and after (`with` may change no
    // coins at all, `amount` 0). Returns the id of the pending action it begins, if any.
    std::int64_t Commit(std::int64_t amount, LedgerWrite with);
    // The same for a change made of many, one row each: the `i`th row of `with` carries
    // `amounts[i]`, its balance running on from the row before; the balance changes by them all.
    std::int64_t CommitEach(std::span<const std::int64_t> amounts, LedgerWrite with);
    // A ledger row for Commit.
    static LedgerRow Row(std::string action, std::vector<LedgerItem> spent = {},
                         std::vector<LedgerItem> granted = {});

private:
    // Never change this value: every balance already stored on a device is read through it.
    static constexpr std::int32_t sum = 0x5A17C0DE;

    std::int64_t CoinsSave(std::int32_t coins, LedgerWrite with);
    // Writes `with` with the new balance stored under "Coins", and shows it.
    std::int64_t Store(std::int32_t coins, LedgerWrite& with);
    void ShowBalance(std::int32_t balance);
};

}  // namespace lootline
