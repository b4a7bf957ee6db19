#pragma once

#include <array>

#include "platform/types.h"

namespace lootline {

// The colours the game's code gives texts and pictures; every other colour is the scenes' own.

// A failure, a loss, an achievement not yet earned.
inline constexpr Color kFailureColor{1, 0, 0, 1};
// A success, a win, an achievement earned.
inline constexpr Color kSuccessColor{0, 1, 0, 1};

// The case strip's pointer over an item of each rarity, from the most common to the rarest:
// Blue, VioletBlue, Purple, Red, Amber.
inline constexpr std::array<Color, 5> kRarityColors{{
    {0, 0, 1, 1},
    {0.8f, 0, 1, 1},  // hue 0.8 at full saturation and value
    {1, 0, 1, 1},
    {1, 0, 0, 1},
    {1, 235.0f / 255, 4.0f / 255, 1},
}};

// An item's rarity written under its name, in the same order: lighter than the pointer's
// colours, so that they read on the dark pages.
inline constexpr std::array<Color, 5> kRarityTextColors{{
    {0.55f, 0.7f, 1, 1},
    {0.78f, 0.6f, 1, 1},
    {1, 0.55f, 1, 1},
    {1, 0.5f, 0.42f, 1},
    {1, 0.88f, 0.3f, 1},
}};

}  // namespace lootline
