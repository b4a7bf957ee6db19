#pragma once

namespace lootline::engine {

class Registry;

// Registers the engine's own components (widgets, sound sources, animators, colliders) under
// the names scene files use: "Text", "Image", "Button", "Slider", "InputField",
// "AudioSource", "Animator", "Collider2D", and the layout helpers "GridLayout", "RowLayout",
// "ScrollRect", "RectMask", "SortingOrder", and the local advertising service's "AdvertScreen".
void RegisterEngineComponents(Registry& registry);

}  // namespace lootline::engine
