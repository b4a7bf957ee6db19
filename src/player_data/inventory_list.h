#pragma once

#include <cstdint>
#include <functional>

#include "platform/platform.h"
#include "platform/scene.h"

namespace lootline {

// One row of three item buttons, and the height of a list that holds none.
constexpr float kInventoryRowHeight = 230;
constexpr float kClearedListHeight = 240;

// Clones `templ` into `container` once per entry of the inventory file, in file order, with the entry's
// picture and its Drop filled in (and its price, where the template has a label on the button
// itself or in a child "Price"), growing the container a row at every third button. The
// build only adds: clearing is the closing panel's job. `grown`, when given, hears the count
// of buttons each time the container grows. An entry that cannot be read ends the build there
// with the buttons before it in place; one whose item is not in the catalogue is left out with
// an error in the log.
void BuildInventoryList(Platform& platform, const Object& templ, Object& container,
                        const std::function<void(std::int32_t count)>& grown = {});

// After the `count`th button of a list: a new row of three begins, so the container grows by
// one row, when `count` is a multiple of 3. Returns whether it grew.
bool GrowThreeColumnList(Object& container, std::int32_t count);

// Empties a list whose buttons are the container's children; they leave at the end of the
// frame. The container goes back to the height of an empty list.
void ClearInventoryList(Scene& scene, Object& container);

}  // namespace lootline
