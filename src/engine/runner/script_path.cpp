/*
 * Turns the text of a script's object path into a node of the world, or into words saying why
 * there is none. Both entry points walk the path with ForEachStep and split each name with
 * ReadStep. PathFault judges only the spelling and needs no world, whereas LookUpPath goes down
 * the tree with Pick, each node found becoming the parent for the next name, and stops at the
 * first name that leads nowhere.
 */
#include "engine/runner/script_path.h"

#include <charconv>

#include "engine/node.h"
#include "engine/world.h"

namespace lootline::engine {
namespace {

// One name of a path, and which of the objects of that name it means.
struct PathStep {
    std::string_view name;
    std::size_t ordinal = 1;
    bool valid = true;
};

// Only digits that fill everything after the last '#' count as an ordinal: "Item#3" gives "Item"
// and 3, "Item#1#1" gives "Item#1" and 1. "Item#", "Item#x" and a number too large for size_t stay
// whole names with ordinal 1.
PathStep ReadStep(std::string_view text) {
    PathStep step{text};
    const auto mark = text.rfind('#');
    if (mark == std::string_view::npos) return step;
    const std::string_view digits = text.substr(mark + 1);
    std::size_t ordinal = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), ordinal);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return step;
    step.name = text.substr(0, mark);
    step.ordinal = ordinal;
    step.valid = ordinal >= 1 && !step.name.empty();
    return step;
}

// An empty path still gives one visit, with an empty name, and so does the end of a path after a
// trailing '/'; PathFault relies on this to report them. A visitor returning false ends the walk.
template <class Visit>
bool ForEachStep(std::string_view path, Visit&& visit) {
    for (;;) {
        const auto slash = path.find('/');
        if (!visit(path.substr(0, slash), slash == std::string_view::npos)) return false;
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

// The Nth object named step.name among the children of `parent`, or among the roots when it is
// null; `named` counts those of that name that were seen.
Node* Pick(const PathStep& step, World& world, const Node* parent, std::size_t& named) {
    const std::size_t count = parent ? parent->childCount() : world.roots().size();
    named = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Node& candidate = parent ? parent->child(i) : *world.roots()[i];
        // `named` is raised before it is compared, so ordinals count from 1. When the loop runs
        // out, it holds the full number of matches, which Missing puts in its message.
        if (candidate.name() == step.name && ++named == step.ordinal) return &candidate;
    }
    return nullptr;
}

std::string Missing(const PathStep& step, std::size_t named, std::string_view parent) {
    const std::string name = " named '" + std::string(step.name) + "'";
    const std::string count = std::to_string(named);
    if (parent.empty()) {
        if (named == 0) return "no root object" + name;
        return (named == 1 ? "there is only 1 root object" : "there are only " + count + " root objects") +
               name;
    }
    if (named == 0) return std::string(parent) + " has no child '" + std::string(step.name) + "'";
    return std::string(parent) + " has only " + count + (named == 1 ? " child" : " children") + name;
}

}  // namespace

std::string PathFault(std::string_view path) {
    std::string fault;
    ForEachStep(path, [&](std::string_view text, bool) {
        if (text.empty()) {
            fault = "'" + std::string(path) + "': a name in the path is empty";
        } else if (!ReadStep(text).valid) {
            fault = "'" + std::string(text) + "': objects of one name are counted from #1";
        }
        return fault.empty();
    });
    return fault;
}

PathLookup LookUpPath(World& world, std::string_view path) {
    PathLookup lookup;
    Node* parent = nullptr;
    std::size_t written = 0;  // how much of the path names `parent`
    ForEachStep(path, [&](std::string_view text, bool last) {
        const PathStep step = ReadStep(text);
        std::size_t named = 0;
        Node* found = Pick(step, world, parent, named);
        if (!found) {
            lookup.missing = Missing(step, named, path.substr(0, written));
            return false;
        }
        parent = found;
        // Adds one for the '/' from the second name on: "Canvas" makes 6, then "Content" makes 6 +
        // 1 + 7 = 14, the length of "Canvas/Content".
        written += text.size() + (written == 0 ? 0 : 1);
        if (last) lookup.node = found;
        return true;
    });
    return lookup;
}

}  // namespace lootline::engine
