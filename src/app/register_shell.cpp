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
    r.Add<LoadApp>();

    r.Record<NameCategories>();
    r.Add<SwichCategories>();
    r.Add<ObjDeactive>();

    r.Add<ProfilEndGps>();
    r.Add<Menu>();
}

}  // namespace lootline
