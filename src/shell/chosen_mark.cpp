/*
 * Reads the stored choice and sets every child's mark on or off in one pass, so the button chosen
 * before loses its mark.
 */
#include "shell/chosen_mark.h"

#include "game_common/selection_marker.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace lootline {

void ChosenMark::OnEnable() { Show(); }

void ChosenMark::Show() {
    Object& row = gameObject();
    for (std::size_t i = 0; i < row.childCount(); ++i) SetSelected(row.child(i), IsChosen(i));
}

bool ChosenMark::IsChosen(std::size_t button) {
    PreferenceStore& prefs = platform().prefs;
    if (!values.empty()) {
        return button < values.size() && prefs.HasKey(key) && prefs.GetString(key) == values[button];
    }
    const std::int32_t chosen = prefs.HasKey(key) ? prefs.GetInt(key) : 0;
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return chosen >= 0 && static_cast<std::size_t>(chosen) == button;
}

}  // namespace lootline
