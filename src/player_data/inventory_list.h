#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/ledger.h"
#include "platform/platform.h"
#include "platform/scene.h"

namespace lootline {

struct ItemsParanetrs;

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

// The same for the items of `shown`, in its order, which the caller read from the file; returns
// how many buttons the list holds then. A list may keep the buttons standing in it (kept while
// it was hidden, or destroyed by its closing in this same frame) that follow `shown`: a button
// that does not stand for the next entry goes, the entries after the last button left are
// built, and the list grows from the height of an empty one. So the list shown again after
// entries left or were added at the end builds only what changed. `shows`, when given, hears
// every button the list holds then, with the entry it stands for.
enum class Leaving { Destroyed, KeptWhileTheyFollowTheFile };
using ShownButton = std::function<void(Object& button, const LedgerItem& entry)>;
std::size_t BuildItemButtons(Platform& platform, const Object& templ, Object& container,
                             std::span<const LedgerItem> shown,
                             const std::function<void(std::int32_t count)>& grown = {},
                             const Object* padlock = nullptr, Leaving leaving = Leaving::Destroyed,
                             const ShownButton& shows = {});

// One button more at the end of the list, for an entry of catalogue item `item`, with its
// picture, its price where the template shows one, its Drop, and a copy of `padlock` when given
// (the entry is locked). The list's height is the caller's.
Object& AddItemButton(Platform& platform, const Object& templ, Object& container, const ItemsParanetrs& item,
                      const LedgerItem& entry, const Object* padlock);

// What a list kept while hidden was last brought in line with: the inventory's and the locks'
// change counts, and how many buttons it held.
struct ListStamp {
    std::uint64_t file = 0;
    std::uint64_t locks = 0;
    std::size_t buttons = 0;
    bool operator==(const ListStamp&) const = default;
};

// After a look at the file (which throws InventoryError when it cannot be read): whether a list
// of `container`'s buttons stamped `shown` still equals it, the locks and the list unchanged.
bool StillShown(Platform& platform, const Object& container, const std::optional<ListStamp>& shown);
// The stamp of a list of `buttons` buttons built just now.
ListStamp StampNow(Platform& platform, std::size_t buttons);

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

// The height of a list of three to a row holding `buttons` buttons.
void SetThreeColumnListHeight(Object& container, std::size_t buttons);

// Empties a list whose buttons are the container's children; they leave at the end of the
// frame. The container goes back to the height of an empty list.
void ClearInventoryList(Scene& scene, Object& container);
// Undoes ClearInventoryList in the same frame for a list of three to a row that still equals
// the file: every button stays after all, at the list's height.
void KeepClearedList(Scene& scene, Object& container);

}  // namespace lootline
