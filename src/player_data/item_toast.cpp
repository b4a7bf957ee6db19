/*
 * Posts one toast in both languages at once: each text is its own lead, the item's name in that
 * language and a price ending that the two share.
 */
#include "player_data/item_toast.h"

#include <string>

#include "game_common/sale_text.h"
#include "game_common/toast_board.h"

namespace lootline {

void ToastItem(Platform& platform, std::string_view russianLead, std::string_view englishLead,
               const ItemsParanetrs& item) {
    const std::string worth = ", " + PriceText(item.itemsPricent);
    ToastBoard::Post(platform, std::string(russianLead) + ItemName(item, true) + worth,
                     std::string(englishLead) + ItemName(item, false) + worth);
}

}  // namespace lootline
