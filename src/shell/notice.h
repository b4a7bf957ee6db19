#pragma once

#include <string_view>

#include "game_common/notice_board.h"
#include "platform/scene.h"
#include "platform/widgets.h"
#include "platform/write_failure_notice.h"

namespace lootline {

// The notice board over every page, on the well-known object "Canvas/Notice", with a close
// control bound to Close: what the game posts about the player's data shows here, and that
// something the player did could not be kept.
class Notice : public Component, public NoticeBoard, public WriteFailureNotice {
public:
    static constexpr std::string_view kTypeName = "Notice";
    template <class D>
    static void Describe(D& d) {
        d.Field("text", &Notice::text).Operation("Close", &Notice::Close);
    }

    // The label that shows the messages.
    ComponentRef<Text> text;

    // Hides the notice and forgets its messages.
    void Close();
    void Show(std::string_view message) override;
    void WriteFailed() override;
};

}  // namespace lootline
