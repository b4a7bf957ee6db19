#pragma once

#include <string_view>
#include <cstdint>

#include "platform/scene.h"
#include "platform/widgets.h"

namespace lootline {

// The wallet. The balance lives only in the store, under "Coins", shifted by `sum`, so that
// the stored number is not the balance a player would look for.
class Coins : public Component {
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

    std::int32_t CoinsLoad();
    void AddCoins(std::int32_t amount);
    void SubtractionCoins(std::int32_t amount);

private:
    // Never change this value: every balance already stored on a device is read through it.
    static constexpr std::int32_t sum = 0x5A17C0DE;

    void CoinsSave(std::int32_t coins);
    void ShowBalance();
};

}  // namespace lootline
