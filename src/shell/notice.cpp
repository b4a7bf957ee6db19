#include "shell/notice.h"

#include <string>

#include "game_common/language_rule.h"
#include "game_common/scene_lookup.h"
#include "platform/platform.h"

namespace lootline {

void Notice::Close() {
    Required(text, "Notice.text").text.clear();
    gameObject().SetActive(false);
}

void Notice::Show(std::string_view message) {
    std::string& shown = Required(text, "Notice.text").text;
    // This is a substring test: a message contained in a longer one already shown is not added
    // either.
    if (shown.find(message) == std::string::npos) {
        if (!shown.empty()) shown += "\n\n";
        shown += message;
    }
    gameObject().SetActive(true);
}

// What failed is in the log; the player needs to know only that it was not kept, that nothing
// they own was lost with it, and that they may try again.
void Notice::WriteFailed() {
    Show(ByLanguage(platform().prefs,
                    "Последнее действие не удалось сохранить: на диске нет места или папка игры недоступна "
                    "для записи. Ничего из вашего не потеряно, за несохранённое ничего не списано; "
                    "попробуйте ещё раз.",
                    "Your last action could not be saved: the disk is full or the game's folder cannot be "
                    "written. Nothing of yours was lost and nothing was charged for what was not kept; try "
                    "again."));
}

}  // namespace lootline
