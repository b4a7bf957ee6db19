#include "game_common/toast_board.h"

#include <string>

#include "platform/log.h"
#include "platform/scene.h"

namespace lootline {

void PostToast(Platform& platform, std::string_view russian, std::string_view english) {
    Object* object = platform.scene.Find(ToastBoard::kPath);
    ToastBoard* board = object ? object->GetComponent<ToastBoard>() : nullptr;
    if (!board) {
        platform.log.Info("toast: " + std::string(english));
        return;
    }
    board->Show(russian, english);
}

}  // namespace lootline
