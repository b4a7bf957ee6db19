#include "engine/runner/player_reach.h"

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
    if (Node* node = world.Find(path)) return *node;
    // The deepest part of the path that is there tells the writer which name is wrong.
    std::string_view found;
    std::size_t end = path.find('/');
    while (world.Find(std::string_view(path).substr(0, end))) {
        found = std::string_view(path).substr(0, end);
        end = path.find('/', end + 1);
    }
    const std::size_t next = found.empty() ? 0 : found.size() + 1;
    const std::string missing = path.substr(next, path.find('/', next) - next);
    if (found.empty()) throw ScriptFailure("no such object (no root object named '" + missing + "')");
    throw ScriptFailure("no such object (" + std::string(found) + " has no child '" + missing + "')");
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
    for (const Node* n = &node; n; n = n->parent()) {
        if (n->activeSelf()) continue;
        off = n->Path() + (off.empty() ? "" : ", " + off);
    }
    if (off.empty()) return off;
    return off + (off.find(", ") == std::string::npos ? " is" : " are") + " switched off";
}

}  // namespace lootline::engine
