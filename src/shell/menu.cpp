/*
 * On each enable, shows the notice only if the profile's `login` is false, then has that profile
 * load the avatar and level again.
 */
#include "shell/menu.h"

#include "game_common/scene_lookup.h"
#include "game_common/well_known.h"
#include "shell/profil_end_gps.h"

namespace lootline {

void Menu::OnEnable() {
    ProfilEndGps& profile = OnCamera<ProfilEndGps>(platform());
    Required(noServeses, "noServeses").SetActive(!profile.login);
    profile.LoadAvatar();
    profile.LoadLvl();
}

void Menu::Close() { gameObject().SetActive(false); }

}  // namespace lootline
