#include "shell/empty_list_note.h"

#include <string>

#include "game_common/scene_lookup.h"

namespace lootline {

void EmptyListNote::OnEnable() {
    shownEmpty.reset();
    Update();
}

void EmptyListNote::Update() {
    const bool empty = Required(list, "list").childCount() == 0;
    if (shownEmpty == empty) return;
    shownEmpty = empty;
    Required(note, "note").SetActive(empty);
    for (std::size_t i = 0; i < actions.size(); ++i)
        Required(actions[i], "actions[" + std::to_string(i) + "]").interactable = !empty;
}

}  // namespace lootline
