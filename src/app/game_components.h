#pragma once

namespace lootline::engine {
class Registry;
}

namespace lootline {

// Registers every game component with its designer fields and bindable operations, beside
// the engine's own widgets.
void RegisterAllComponents(engine::Registry& registry);

// The language label, the wallet, the catalogue, the inventory and its panel.
void RegisterPlayerData(engine::Registry& registry);

// The case list, the case panel and its strip.
void RegisterCaseOpening(engine::Registry& registry);

// Contracts, crafting and the colour roulette with its wheel.
void RegisterMinigames(engine::Registry& registry);

// The loading screen, navigation, the profile with its menu, settings and the frame counter,
// achievements, adverts and the rate prompt, and promo codes.
void RegisterShell(engine::Registry& registry);

}  // namespace lootline
