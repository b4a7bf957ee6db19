#pragma once

#include "game_common/scene_lookup.h"
#include "platform/scene.h"

namespace lootline {

// An item button or a roulette colour is selected when its child "True" is on; that flag is
// the only record of the choice, so the list and the page always agree on it.
inline Object& SelectionMarker(const Object& choice) { return ChildAt(choice, "True"); }

inline bool IsSelected(const Object& choice) { return SelectionMarker(choice).activeSelf(); }

inline void SetSelected(const Object& choice, bool selected) { SelectionMarker(choice).SetActive(selected); }

}  // namespace lootline
