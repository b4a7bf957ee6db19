/*
 * Finds the toast by its well-known path at each post and hands it both languages, leaving the
 * choice between them to the board.
 */
#include "game_common/toast_board.h"

#include <string>

#include "game_common/sale_text.h"
#include "game_common/well_known.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace lootline {

void ToastBoard::Post(Platform& platform, std::string_view russian, std::string_view english) {
    Object* object = platform.scene.Find(well_known::kToast);
    ToastBoard* board = object ? object->GetComponent<ToastBoard>() : nullptr;
    if (!board) {
        platform.log.Info("toast: " + std::string(english));
        return;
    }
    board->Show(russian, english);
}

void ToastBoard::PostPaid(Platform& platform, std::int64_t coins) {
    // The amount reads alike in both languages, so 12000 passes "+12000 p" twice. The plus is
    // fixed, whatever the sign of the number.
    const std::string paid = "+" + PriceText(coins);
    Post(platform, paid, paid);
}

}  // namespace lootline
