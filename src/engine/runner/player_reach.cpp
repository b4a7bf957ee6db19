/*
 * Turns an object path from a script into an object or widget that a player could use. The tests
 * run from the outside in: the path leads to an object, it is active in hierarchy, it carries the
 * component, and that is switched on and interactable. The first failing test throws, so the
 * message names the outermost obstacle.
 */
#include "engine/runner/player_reach.h"

#include "engine/runner/script_path.h"
#include "engine/world.h"

namespace lootline::engine {
namespace {

// A widget that a player could use: switched on and interactable.
template <class Widget>
Widget& ReachWidget(World& world, const std::string& path, std::string_view kind, std::string_view noun) {
    Widget& widget = ComponentOf<Widget>(ReachObject(world, path), kind);
    if (!widget.enabled()) throw ScriptFailure("the " + std::string(kind) + " component is switched off");
    if (!widget.interactable) throw ScriptFailure("the " + std::string(noun) + " is not interactable");
    return widget;
}

}  // namespace

Node& FindObject(World& world, const std::string& path) {
    PathLookup lookup = LookUpPath(world, path);
    if (!lookup.node) throw ScriptFailure("no such object (" + lookup.missing + ")");
    return *lookup.node;
}

Node& ReachObject(World& world, const std::string& path) {
    Node& node = FindObject(world, path);
    if (!node.activeInHierarchy()) throw ScriptFailure("not active in hierarchy (" + SwitchedOff(node) + ")");
    return node;
}

Button& ReachButton(World& world, const std::string& path) {
    return ReachWidget<Button>(world, path, "Button", "button");
}

InputField& ReachInputField(World& world, const std::string& path) {
    return ReachWidget<InputField>(world, path, "InputField", "input field");
}

std::string SwitchedOff(const Node& node) {
    std::string off;
    // Walks up to the root and puts each ancestor in front, so the outermost comes first: "Canvas,
    // Canvas/Shop are switched off" when both flags are off.
    for (const Node* n = &node; n; n = n->parent()) {
        if (n->activeSelf()) continue;
        off = n->Path() + (off.empty() ? "" : ", " + off);
    }
    if (off.empty()) return off;
    return off + (off.find(", ") == std::string::npos ? " is" : " are") + " switched off";
}

}  // namespace lootline::engine
