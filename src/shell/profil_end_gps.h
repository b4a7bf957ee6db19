#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game_common/experience.h"
#include "game_common/follows_language.h"
#include "platform/scene.h"
#include "platform/types.h"
#include "platform/widgets.h"

namespace lootline {

// The player's profile, on "Camera": the name, the avatar, and the level worked out from the
// stored experience through the designer's thresholds.
class ProfilEndGps : public Component, public FollowsLanguage, public FollowsExperience {
public:
    static constexpr std::string_view kTypeName = "ProfilEndGps";
    template <class D>
    static void Describe(D& d) {
        d.Field("login", &ProfilEndGps::login)
            .Field("userName", &ProfilEndGps::userName)
            .Field("lvl", &ProfilEndGps::lvl)
            .Field("lvlXp", &ProfilEndGps::lvlXp)
            .Field("avatars", &ProfilEndGps::avatars)
            .Field("avatar", &ProfilEndGps::avatar)
            .Field("caseList", &ProfilEndGps::caseList)
            .Operation("SaveName", &ProfilEndGps::SaveName)
            .Operation("LoadLvl", &ProfilEndGps::LoadLvl)
            .Operation("LoadAvatar", &ProfilEndGps::LoadAvatar);
    }

    // While false, the menu shows its notice that the game services are not available.
    bool login = false;
    ComponentRef<Text> userName;
    // The level bar; its child "LvlText" carries the level line.
    ComponentRef<Slider> lvl;
    // The experience that ends each level, ascending.
    std::vector<std::int32_t> lvlXp;
    std::vector<Sprite> avatars;
    ComponentRef<Image> avatar;
    // The case buttons, whose unlocking a new level announces.
    ObjectRef caseList;

    void Start() override;
    void LanguageChanged() override { LoadLvl(); }
    // Shows the new level at once, and tells the player of a level reached and of the cases
    // it unlocks.
    void ExperienceAwarded() override;

    // Stores the text of the input field `name` as the player's name and empties the field.
    void SaveName(Object* name);
    // Shows the level of the stored "xp" on the bar and stores it as "LVL".
    void LoadLvl();
    void LoadAvatar();

private:
    void LoadName();
    std::int32_t StoredLevel();
    void AnnounceUnlocked(std::int32_t above, std::int32_t upTo);
    void ShowLevel(float minValue, float maxValue, float value, std::int32_t level, const std::string& shown);
};

}  // namespace lootline
