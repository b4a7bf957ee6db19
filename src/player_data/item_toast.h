#pragma once

#include <string_view>

#include "platform/platform.h"
#include "player_data/items.h"

namespace lootline {

// A toast that names an item and its worth after what happened to it: "Kept: Clay Mug, 9 p".
void ToastItem(Platform& platform, std::string_view russianLead, std::string_view englishLead,
               const ItemsParanetrs& item);

}  // namespace lootline
