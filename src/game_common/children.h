#pragma once

#include "platform/scene.h"

namespace lootline {

// Every child of `parent` leaves the tree at the end of the frame; until then the list still
// holds them, so a walk over it in the same frame sees nothing move.
inline void DestroyChildren(Scene& scene, Object& parent) {
    for (std::size_t i = 0; i < parent.childCount(); ++i) scene.Destroy(parent.child(i));
}

}  // namespace lootline
