#include "shell/notice.h"

#include <string>

#include "game_common/scene_lookup.h"

namespace lootline {

void Notice::Close() {
    Required(text, "Notice.text").text.clear();
    gameObject().SetActive(false);
}

void Notice::Show(std::string_view message) {
    std::string& shown = Required(text, "Notice.text").text;
    if (shown.find(message) == std::string::npos) {
        if (!shown.empty()) shown += "\n\n";
        shown += message;
    }
    gameObject().SetActive(true);
}

}  // namespace lootline
