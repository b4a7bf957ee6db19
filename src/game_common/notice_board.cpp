/*
 * Looks the board up by its well-known path at every post and keeps no pointer to it, so callers
 * need only the platform.
 */
#include "game_common/notice_board.h"

#include <string>

#include "game_common/language_rule.h"
#include "game_common/well_known.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/write_failure_notice.h"

namespace lootline {

void NoticeBoard::Post(Platform& platform, std::string_view russian, std::string_view english) {
    Object* object = platform.scene.Find(well_known::kNotice);
    NoticeBoard* board = object ? object->GetComponent<NoticeBoard>() : nullptr;
    // One test covers both a missing object and an object without the board; the log line is
    // English whatever the player's language.
    if (!board) {
        platform.log.Warning("no \"" + std::string(well_known::kNotice) +
                             "\" to show the player: " + std::string(english));
        return;
    }
    board->Show(ByLanguage(platform.prefs, russian, english));
}

void NoticeBoard::PostWriteFailure(Platform& platform) {
    Object* object = platform.scene.Find(well_known::kNotice);
    // Asks the same object for a different component, and does nothing when either is absent.
    WriteFailureNotice* notice = object ? object->GetComponent<WriteFailureNotice>() : nullptr;
    if (notice) notice->WriteFailed();
}

}  // namespace lootline
