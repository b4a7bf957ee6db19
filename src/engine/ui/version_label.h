#pragma once

#include <string_view>

#include "platform/scene.h"

namespace lootline::engine {

// Shows this build's version in the label on its object, so that a player reporting a fault
// can say which build it was.
class VersionLabel : public Component {
public:
    static constexpr std::string_view kTypeName = "VersionLabel";
    template <class D>
    static void Describe(D&) {}

    // Set by the program before a scene loads (--release-version): the release alone, for
    // pictures that stay the same from commit to commit.
    static inline bool releaseAlone = false;

    void Awake() override;
};

}  // namespace lootline::engine
