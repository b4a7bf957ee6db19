#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <span>
#include <vector>

#include "platform/ledger.h"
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
// an error in the log. A locked item's button gets a copy of `padlock`, when given.
void BuildInventoryList(Platform& platform, const Object& templ, Object& container,
                        const std::function<void(std::int32_t count)>& grown = {},
                        const Object* padlock = nullptr);

// The same for the items of `shown`, in its order, which the caller read from the file.
void BuildItemButtons(Platform& platform, const Object& templ, Object& container,
                      std::span<const LedgerItem> shown,
                      const std::function<void(std::int32_t count)>& grown = {},
                      const Object* padlock = nullptr);

// The entries of the inventory file in file order. When an entry cannot be read, `damaged`
// gets the error and the entries before it are returned; without `damaged`, it is thrown.
std::vector<LedgerItem> OwnedEntries(Platform& platform, std::exception_ptr* damaged = nullptr);

// Logs that an entry's item is not in the catalogue, so its button is not shown.
void SayNotInCatalogue(Platform& platform, const LedgerItem& entry);

// Puts a copy of `padlock` on the button, or takes it off again.
void ShowPadlock(Platform& platform, Object& button, const Object& padlock, bool locked);

// After the `count`th button of a list: a new row of three begins, so the container grows by
// one row, when `count` is a multiple of 3. Returns whether it grew.
bool GrowThreeColumnList(Object& container, std::int32_t count);

// Empties a list whose buttons are the container's children; they leave at the end of the
// frame. The container goes back to the height of an empty list.
void ClearInventoryList(Scene& scene, Object& container);

}  // namespace lootline
