#include "shell/achievements.h"

#include "game_common/palette.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/widgets.h"

namespace lootline {
// The status texts are the same in every language. A counter never stored leaves the label
// as the scene has it, whatever the goal.
void Achievements::OnEnable() {
    PreferenceStore& prefs = platform().prefs;
    if (!prefs.HasKey(achievementsTeg)) return;
    const std::int32_t value = prefs.GetInt(achievementsTeg);
    Object* progress = gameObject().Find("Progress");
    Text* label = progress ? progress->GetComponent<Text>() : nullptr;
    if (!label) {
        platform().log.Error("Achievements on '" + gameObject().name() +
                             "' has no \"Progress\" label to show in");
        return;
    }
    const bool earned = value >= achievementsNumbers;
    label->text = earned ? "Получено!" : "не полученно!";
    label->color = earned ? kSuccessColor : kFailureColor;
}

}  // namespace lootline
