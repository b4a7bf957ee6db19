#pragma once

#include "platform/scene.h"

namespace lootline {

// A component whose texts are chosen by the language: told when the player picks another,
// so that what is on screen changes at once rather than at its next showing.
class FollowsLanguage {
public:
    virtual void LanguageChanged() = 0;

protected:
    ~FollowsLanguage() = default;
};

// Tells every enabled component that follows the language, on every object active in
// hierarchy, in tree order. What is hidden chooses its texts when it next shows.
void TellLanguageChanged(Scene& scene);

}  // namespace lootline
