/*
 * Opens a panel about the browser's hold on the save and passes the player's download and load
 * requests straight to saveKeeping.
 */
#include "shell/save_copies.h"

#include "game_common/language_rule.h"
#include "game_common/scene_lookup.h"
#include "platform/platform.h"
#include "platform/save_keeping.h"

namespace lootline {

void SaveCopies::OnEnable() {
    // Asked again each time the object is enabled, so where copies are not offered the button does
    // not stay visible.
    if (!platform().saveKeeping.Offered()) gameObject().SetActive(false);
}

void SaveCopies::Show() {
    // The promise and the language are looked up at every opening, and the text is written before
    // the panel appears, so no stale message shows.
    Required(status, "status").text =
        platform().saveKeeping.KeptForGood()
            ? ByLanguage(platform().prefs,
                         "Браузер обещал хранить это сохранение: он не сотрёт его, даже если на диске "
                         "станет мало места.",
                         "Your browser has promised to keep this save: it will not clear it when its disk "
                         "runs low.")
            : ByLanguage(platform().prefs,
                         "Браузер может стереть это сохранение, если на диске станет мало места: скачайте "
                         "копию.",
                         "Your browser may clear this save when its disk runs low: download a copy to keep "
                         "it safe.");
    Required(panel, "panel").SetActive(true);
}

void SaveCopies::Hide() { Required(panel, "panel").SetActive(false); }

void SaveCopies::Download() { platform().saveKeeping.Download(); }

void SaveCopies::Load() { platform().saveKeeping.Load(); }

}  // namespace lootline
