#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene.h"
#include "platform/widgets.h"

namespace lootline {

// An item list that holds nothing says so: its note shows and the page's actions that need an
// item are not live, so that an empty page explains itself instead of refusing taps. It looks
// again each frame, since lists are built and emptied by their own pages.
class EmptyListNote : public Component {
public:
    static constexpr std::string_view kTypeName = "EmptyListNote";
    template <class D>
    static void Describe(D& d) {
        d.Field("list", &EmptyListNote::list)
            .Field("note", &EmptyListNote::note)
            .Field("actions", &EmptyListNote::actions)
            .Field("otherNote", &EmptyListNote::otherNote);
    }

    ObjectRef list;
    ObjectRef note;
    std::vector<ComponentRef<Button>> actions;
    // A note of the page's own that explains the empty list better while it shows (a filter
    // that matches nothing); this note then stays off. None for most lists.
    ObjectRef otherNote;

    void OnEnable() override;
    void Update() override;

private:
    // What was last shown, so that the actions are changed only when the list empties or fills
    // and a page that turns them off for reasons of its own keeps them off.
    std::optional<bool> shownEmpty;
    bool shownExplained = false;
};

}  // namespace lootline
