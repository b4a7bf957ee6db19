#include "player_data/coins.h"

#include <string>

#include "platform/platform.h"
#include "platform/preferences.h"
#include "game_common/language_rule.h"
#include "game_common/scene_lookup.h"

namespace lootline {
namespace {

// Two's-complement wrap-around, so that every 32-bit balance survives the offset whatever
// its value, without signed overflow.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace

void Coins::Start() {
    if (!platform().prefs.HasKey("Coins")) CoinsSave(startCoins);
    if (CoinsLoad() < 0) CoinsSave(startCoins);
    ShowBalance();
}

std::int32_t Coins::CoinsLoad() { return WrappingSubtract(platform().prefs.GetInt("Coins"), sum); }

void Coins::AddCoins(std::int32_t amount) {
    CoinsSave(WrappingAdd(amount, CoinsLoad()));
    ShowBalance();
}

void Coins::SubtractionCoins(std::int32_t amount) {
    CoinsSave(WrappingSubtract(CoinsLoad(), amount));
    ShowBalance();
}

void Coins::CoinsSave(std::int32_t coins) { platform().prefs.SetInt("Coins", WrappingAdd(coins, sum)); }

void Coins::ShowBalance() {
    Required(coinsText, "coinsText").text =
        ByLanguage(platform().prefs, "БАЛАНС: ", "BALANCE: ") + std::to_string(CoinsLoad()) + " p";
}

}  // namespace lootline
