#include "shell/notice.h"

#include <string>

#include "game_common/language_rule.h"
#include "game_common/scene_lookup.h"
#include "game_common/well_known.h"
#include "platform/log.h"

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

void Notice::Post(Platform& platform, std::string_view russian, std::string_view english) {
    Object* object = platform.scene.Find(well_known::kNotice);
    Notice* notice = object ? object->GetComponent<Notice>() : nullptr;
    if (!notice) {
        platform.log.Warning("no \"" + std::string(well_known::kNotice) +
                             "\" to show the player: " + std::string(english));
        return;
    }
    notice->Show(ByLanguage(platform.prefs, russian, english));
}

}  // namespace lootline
