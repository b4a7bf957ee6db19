#pragma once

namespace lootline::engine {

// One value of a scene file, as a field codec receives it. Only the codecs' sources and the
// scene loader see what it holds (scene_json.h), so the JSON library stays out of the
// registry and of everything that registers a component.
class SceneValue;

}  // namespace lootline::engine
