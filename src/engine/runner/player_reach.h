#pragma once

#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/runner/script_host.h"
#include "platform/widgets.h"

namespace lootline::engine {

// The lookups a script step makes, each throwing ScriptFailure with the reason a player
// would see, worded to follow "tap Canvas/Open: ".

// The object at `path` (see script_path.h), whatever its state: "no such object (Canvas has
// no child 'Opne')".
Node& FindObject(World& world, const std::string& path);

// The object at `path` when a player could reach it, that is, when it is active in
// hierarchy: "not active in hierarchy (Canvas/Shop is switched off)".
Node& ReachObject(World& world, const std::string& path);

// The button on the reachable object at `path` when a tap would press it: the object carries
// a Button that is switched on and interactable.
Button& ReachButton(World& world, const std::string& path);

// The input field on the reachable object at `path` when a player could type into it: it
// is switched on and interactable.
InputField& ReachInputField(World& world, const std::string& path);

// "Canvas/Shop is switched off": the objects whose own flag keeps `node` inactive, or the
// empty string when it is active in hierarchy.
std::string SwitchedOff(const Node& node);

// The first component of type T on `node`: "carries no Button".
template <class T>
T& ComponentOf(Node& node, std::string_view kind) {
    T* component = node.GetComponent<T>();
    if (!component) throw ScriptFailure("carries no " + std::string(kind));
    return *component;
}

}  // namespace lootline::engine
