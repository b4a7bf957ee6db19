/*
 * Refreshes the menu panel from the profile on "Camera" whenever it is enabled; LoadLvl can also
 * store "LVL", so showing the menu may write preferences.
 */
#include "shell/menu.h"

#include "game_common/scene_lookup.h"
#include "shell/profil_end_gps.h"

namespace lootline {

void Menu::OnEnable() {
    ProfilEndGps& profile = WellKnown<ProfilEndGps>(platform(), "Camera");
    Required(noServeses, "noServeses").SetActive(!profile.login);
    profile.LoadAvatar();
    profile.LoadLvl();
}

void Menu::Close() { gameObject().SetActive(false); }

}  // namespace lootline
