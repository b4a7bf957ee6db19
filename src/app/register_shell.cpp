#include "app/game_components.h"
#include "engine/registry.h"
#include "shell/load_app.h"
#include "shell/menu.h"
#include "shell/name_categories.h"
#include "shell/obj_deactive.h"
#include "shell/profil_end_gps.h"
#include "shell/swich_categories.h"

namespace lootline {

void RegisterShell(engine::Registry& r) {
    r.Add<LoadApp>("LoadApp");

    r.Record<NameCategories>("NameCategories")
        .Field("nameCategoriesRU", &NameCategories::nameCategoriesRU)
        .Field("nameCategoriesEN", &NameCategories::nameCategoriesEN);
    r.Add<SwichCategories>("SwichCategories")
        .Field("categories", &SwichCategories::categories)
        .Field("nameCategori", &SwichCategories::nameCategori)
        .Field("barCategoriesName", &SwichCategories::barCategoriesName)
        .Field("panelMenu", &SwichCategories::panelMenu)
        .Operation("ActiveCategories", &SwichCategories::ActiveCategories)
        .Operation("LastCategories", &SwichCategories::LastCategories)
        .Operation("CloseMenu", &SwichCategories::CloseMenu);
    r.Add<ObjDeactive>("ObjDeactive");

    r.Add<ProfilEndGps>("ProfilEndGps")
        .Field("login", &ProfilEndGps::login)
        .Field("userName", &ProfilEndGps::userName)
        .Field("lvl", &ProfilEndGps::lvl)
        .Field("lvlXp", &ProfilEndGps::lvlXp)
        .Field("avatars", &ProfilEndGps::avatars)
        .Field("avatar", &ProfilEndGps::avatar)
        .Operation("SaveName", &ProfilEndGps::SaveName)
        .Operation("LoadLvl", &ProfilEndGps::LoadLvl)
        .Operation("LoadAvatar", &ProfilEndGps::LoadAvatar);
    r.Add<Menu>("Menu").Field("noServeses", &Menu::noServeses).Operation("Close", &Menu::Close);
}

}  // namespace lootline
