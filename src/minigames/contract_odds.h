#pragma once

#include <cstdint>
#include <vector>

namespace lootline {

class Items;

// What a contract accepts: three or more marked items worth 501 to 1000000, both ends included.
inline constexpr std::int32_t kLeastContractItems = 3;
inline constexpr std::int64_t kLeastContractAmount = 501;
inline constexpr std::int64_t kMostContractAmount = 1000000;

// A contract's side roll, drawn from [0, kContractSideRolls), takes the dearer side up to
// kLastDearerRoll: 501 in 1000.
inline constexpr std::int32_t kContractSideRolls = 1000;
bool TakesDearerSide(std::int32_t roll);

// The share of the side rolls that take the dearer side, counted over the rolls as the game
// draws them: what the contract page and the odds tool show.
double DearerSideChance();

// The prices a contract can return: above `floor`, and at most `ceiling`. Half the amount,
// rounded down, above it on the dearer side and below it on the cheaper one.
struct PriceWindow {
    std::int64_t floor = 0;
    std::int64_t ceiling = 0;

    bool Holds(std::int64_t price) const { return price > floor && price <= ceiling; }
};

PriceWindow WindowOf(std::int64_t amount, bool dearer);

// Every catalogue index priced inside the window, in catalogue order: the candidates that the
// contract draws from, each as likely as the next.
std::vector<std::int32_t> CandidatesOf(const Items& catalogue, PriceWindow window);

// A run of accepted amounts, both ends included.
struct AmountRange {
    std::int64_t from = 0;
    std::int64_t to = 0;
};

// The accepted amounts whose window on the given side holds no catalogue item, in ascending
// runs: a contract of such an amount is refused whenever its roll takes that side.
std::vector<AmountRange> AmountsWithEmptySide(const Items& catalogue, bool dearer);

}  // namespace lootline
