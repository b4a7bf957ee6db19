#include "case_opening/scroll_cue.h"

#include "game_common/scene_lookup.h"

namespace lootline {

namespace {

// Within this many UI units of its foot the list counts as scrolled to the end, so that a
// fling that stops a hair short does not leave the cue up.
constexpr float kEndSlack = 4;

}  // namespace

void ScrollCue::Update() {
    const Object& list = Required(content, "ScrollCue.content");
    const float hidden = list.size().y - Required(viewport, "ScrollCue.viewport").size().y;
    // The list moves up as it scrolls, so its offset is how much of it has passed the top.
    const bool more = list.rect().anchoredPosition.y < hidden - kEndSlack;
    if (shown_ == more) return;
    shown_ = more;
    Required(cue, "ScrollCue.cue").SetActive(more);
}

}  // namespace lootline
