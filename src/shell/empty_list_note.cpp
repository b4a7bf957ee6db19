#include "shell/empty_list_note.h"

#include <string>

#include "game_common/scene_lookup.h"

namespace lootline {

void EmptyListNote::OnEnable() {
    shownEmpty.reset();
    shownExplained = false;
    Update();
}

void EmptyListNote::Update() {
    Object* other = otherNote.get();
    // The other note counts as a part of what is shown, so a change of it is seen too.
    // A list that is not shown (a result panel in its place) says nothing about being empty.
    const Object& shownList = Required(list, "list");
    const bool empty = shownList.activeInHierarchy() && shownList.childCount() == 0;
    const bool explained = other && other->activeSelf();
    if (shownEmpty == empty && shownExplained == explained) return;
    shownExplained = explained;
    shownEmpty = empty;
    Required(note, "note").SetActive(empty && !explained);
    for (std::size_t i = 0; i < actions.size(); ++i)
        Required(actions[i], "actions[" + std::to_string(i) + "]").interactable = !empty;
}

}  // namespace lootline
