#pragma once

namespace lootline::engine {
class Registry;
}

namespace lootline {

// Registers every game component with its designer fields and bindable operations, beside
// the engine's own widgets.
void RegisterAllComponents(engine::Registry& registry);

}  // namespace lootline
