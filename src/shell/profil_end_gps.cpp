#include "shell/profil_end_gps.h"

#include <string>

#include "case_opening/case_bttn.h"
#include "game_common/language_rule.h"
#include "game_common/scene_lookup.h"
#include "game_common/toast_board.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace lootline {
namespace {

constexpr const char* kNoName = "No Name";
// The first level spans 0 to 100 points whatever the thresholds; the bar shows it, and the
// maximum level, on that scale.
constexpr std::int32_t kFirstLevelXp = 100;
// What "LVL" holds once the experience is past the last threshold.
constexpr std::int32_t kMaxLevel = 99;

}  // namespace

void ProfilEndGps::Start() { LoadName(); }

void ProfilEndGps::SaveName(Object* name) {
    InputField& field = ComponentOn<InputField>(Required(name, "the name field"));
    const bool blank = field.text.empty() || field.text == " ";
    platform().prefs.SetString("Name", blank ? kNoName : field.text);
    LoadName();
    field.text.clear();
}

// Experience from kFirstLevelXp up to the first threshold belongs to no level, and a profile without
// thresholds has none to give: then the bar, its line and "LVL" keep what they showed before.
void ProfilEndGps::LoadLvl() {
    PreferenceStore& prefs = platform().prefs;
    if (!prefs.HasKey("xp")) return ShowLevel(0, kFirstLevelXp, 0, 1, "1");
    if (lvlXp.empty()) return;
    const std::int32_t xp = prefs.GetInt("xp");
    if (xp < kFirstLevelXp) return ShowLevel(0, kFirstLevelXp, static_cast<float>(xp), 1, "1");
    if (xp > lvlXp.back()) return ShowLevel(0, kFirstLevelXp, kFirstLevelXp, kMaxLevel, "MAX");
    for (std::size_t i = 0; i + 1 < lvlXp.size(); ++i) {
        if (lvlXp[i] < xp && xp <= lvlXp[i + 1]) {
            const auto level = static_cast<std::int32_t>(i + 2);
            return ShowLevel(static_cast<float>(lvlXp[i]), static_cast<float>(lvlXp[i + 1]),
                             static_cast<float>(xp), level, std::to_string(level));
        }
    }
}

// An avatar index that the pictures do not have leaves the picture as it is: a lost avatar is
// no reason to keep the menu from showing the level.
void ProfilEndGps::LoadAvatar() {
    PreferenceStore& prefs = platform().prefs;
    if (!prefs.HasKey("Avatar")) return;
    const std::int32_t index = prefs.GetInt("Avatar");
    if (index < 0 || static_cast<std::size_t>(index) >= avatars.size()) {
        platform().log.Error("stored avatar " + std::to_string(index) + " is not one of the " +
                             std::to_string(avatars.size()) + " avatars; the picture stays");
        return;
    }
    Required(avatar, "avatar").sprite = avatars[static_cast<std::size_t>(index)];
}

void ProfilEndGps::ExperienceAwarded() {
    const std::int32_t before = StoredLevel();
    LoadLvl();
    const std::int32_t after = StoredLevel();
    if (after <= before) return;
    if (after == kMaxLevel) {
        ToastBoard::Post(platform(), "Высший уровень!", "Top level reached!");
    } else {
        const std::string level = std::to_string(after);
        ToastBoard::Post(platform(), "Новый уровень: " + level + "!", "Level " + level + " reached!");
    }
    AnnounceUnlocked(before, after);
}

// Before the menu ever worked it out, the player is on the first level.
std::int32_t ProfilEndGps::StoredLevel() {
    PreferenceStore& prefs = platform().prefs;
    return prefs.HasKey("LVL") ? prefs.GetInt("LVL") : 1;
}

void ProfilEndGps::AnnounceUnlocked(std::int32_t above, std::int32_t upTo) {
    const Object* list = caseList.get();
    if (!list) return;
    for (std::size_t i = 0; i < list->childCount(); ++i) {
        const CaseBttn* button = list->child(i).GetComponent<CaseBttn>();
        if (!button || button->lvlOpenCase <= above || button->lvlOpenCase > upTo) continue;
        const std::string level = std::to_string(button->lvlOpenCase);
        ToastBoard::Post(platform(), "Уровень " + level + ": открыт кейс «" + button->nameCaseRU + "»",
                         "Level " + level + ": " + button->nameCaseEN + " unlocked");
    }
}

void ProfilEndGps::LoadName() {
    PreferenceStore& prefs = platform().prefs;
    Required(userName, "userName").text = prefs.HasKey("Name") ? prefs.GetString("Name") : kNoName;
}

// The bar's bounds are set before its value, so the value always lands inside them.
void ProfilEndGps::ShowLevel(float minValue, float maxValue, float value, std::int32_t level,
                             const std::string& shown) {
    Slider& bar = Required(lvl, "lvl");
    bar.minValue = minValue;
    bar.maxValue = maxValue;
    bar.value = value;
    ComponentOn<Text>(ChildAt(bar.gameObject(), "LvlText")).text =
        ByLanguage(platform().prefs, "Ваш уровень: ", "Your level: ") + shown;
    platform().prefs.SetInt("LVL", level);
}

}  // namespace lootline
