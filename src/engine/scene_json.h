#pragma once

// What a SceneValue holds; for the field codecs' sources and the scene loader only.

#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene_value.h"

namespace lootline::engine {

class SceneValue {
public:
    explicit SceneValue(const nlohmann::json& value) : json(value) {}

    const nlohmann::json& json;
};

// "an integer", "a string"...: what a value is, for messages.
std::string JsonKind(const nlohmann::json& value);

}  // namespace lootline::engine
