/*
 * Chooses between Russian and English: the first run stores "RU" or "EN" under the "Language"
 * preference, and a label passes the preferences and its two texts to ByLanguage when it is
 * enabled.
 */
#include "player_data/language.h"

#include "game_common/language_rule.h"
#include "game_common/scene_lookup.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/system_language.h"
#include "platform/widgets.h"

namespace lootline {

void StoreFirstRunLanguage(Platform& platform) {
    if (platform.prefs.HasKey("Language")) return;
    // Asked once per language, as players of the two neighbouring languages also read Russian.
    for (const SystemLanguageKind russianReader :
         {SystemLanguageKind::Russian, SystemLanguageKind::Ukrainian, SystemLanguageKind::Belarusian}) {
        if (platform.language.Get() == russianReader) {
            platform.prefs.SetString("Language", "RU");
            return;
        }
    }
    // Reached only when none of the three languages matched.
    platform.prefs.SetString("Language", "EN");
}

void Language::OnEnable() {
    ComponentOn<Text>(gameObject()).text = ByLanguage(platform().prefs, textRU, textEN);
}

}  // namespace lootline
