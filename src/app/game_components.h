#pragma once

namespace lootline::engine {
class Registry;
}

namespace lootline {

// Registers every game component with its designer fields and bindable operations, beside
// the engine's own widgets.
void RegisterAllComponents(engine::Registry& registry);

// The inventory panel's helpers, navigation, and the profile with its menu.
void RegisterShellAndPanels(engine::Registry& registry);

// The case list, the case panel and its strip.
void RegisterCaseOpening(engine::Registry& registry);

}  // namespace lootline
