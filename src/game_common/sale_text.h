#pragma once

#include <cstdint>
#include <string>

namespace lootline {

class PreferenceStore;

// The label of a sale button in the player's language: "продать за 150 p" or "sell for 150 p",
// with the Latin p of every sale text.
std::string SaleText(PreferenceStore& prefs, std::int64_t price);

// A price as sale texts show it: "150 p".
std::string PriceText(std::int64_t price);

}  // namespace lootline
