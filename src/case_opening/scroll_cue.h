#pragma once

#include <optional>
#include <string_view>

#include "platform/scene.h"

namespace lootline {

// On a scrolling list: the cue that says there is more below shows while there is, and hides
// once the list's foot is in view (or the whole list fits).
class ScrollCue : public Component {
public:
    static constexpr std::string_view kTypeName = "ScrollCue";
    template <class D>
    static void Describe(D& d) {
        d.Field("content", &ScrollCue::content)
            .Field("viewport", &ScrollCue::viewport)
            .Field("cue", &ScrollCue::cue);
    }

    // The list, anchored at the top of the viewport, which scrolls it.
    ObjectRef content;
    ObjectRef viewport;
    ObjectRef cue;

    void OnEnable() override { shown_.reset(); }
    // Every frame: the list scrolls and grows without telling anyone.
    void Update() override;

private:
    std::optional<bool> shown_;
};

}  // namespace lootline
