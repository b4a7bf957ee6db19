#include "app/game_components.h"

#include "engine/builtin_components.h"
#include "engine/registry.h"
#include "player_data/language.h"

namespace lootline {

void RegisterAllComponents(engine::Registry& r) {
    engine::RegisterEngineComponents(r);

    r.Add<Language>("Language").Field("textRU", &Language::textRU).Field("textEN", &Language::textEN);
}

}  // namespace lootline
