/*
 * Fills a registry with the engine's own components first, then the game's four groups.
 */
#include "app/game_components.h"

#include "engine/builtin_components.h"

namespace lootline {

void RegisterAllComponents(engine::Registry& r) {
    engine::RegisterEngineComponents(r);
    RegisterPlayerData(r);
    RegisterCaseOpening(r);
    RegisterMinigames(r);
    RegisterShell(r);
}

}  // namespace lootline
