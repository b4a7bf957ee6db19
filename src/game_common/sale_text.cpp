/*
 * Builds sale labels from a lead-in that follows the language and a price that is the same in
 * both.
 */
#include "game_common/sale_text.h"

#include "game_common/language_rule.h"

namespace lootline {

std::string SaleText(PreferenceStore& prefs, std::int64_t price) {
    return ByLanguage(prefs, "продать за ", "sell for ") + PriceText(price);
}

std::string PriceText(std::int64_t price) { return std::to_string(price) + " p"; }

}  // namespace lootline
