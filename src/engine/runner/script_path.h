#pragma once

#include <string>
#include <string_view>

namespace lootline::engine {

class Node;
class World;

// A script names an object as a scene file does, by the names from a root down joined by "/",
// with one addition: a name may end in "#N" for the Nth of the objects with that name under
// the same parent, counted from 1, since clones share their template's name.
// "Canvas/Content/InvItem#3" is the third child named "InvItem"; "InvItem#1" is the same as
// "InvItem". A name that itself ends in "#" and digits is written with "#1" after it.

// What is wrong with the path as written, for the script's line ("'InvItem#0': objects are
// counted from 1"), or empty when nothing is.
std::string PathFault(std::string_view path);

// The object at `path` in the world's tree, whatever its state, or null.
struct PathLookup {
    Node* node = nullptr;
    // When there is none, why, worded for a writer of scripts: "Canvas has no child 'Cetner'",
    // "no root object named 'Menu'", "Canvas/Content has only 2 children named 'InvItem'".
    std::string missing;
};
PathLookup LookUpPath(World& world, std::string_view path);

}  // namespace lootline::engine
