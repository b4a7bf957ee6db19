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

    void Awake() override;
};

}  // namespace lootline::engine
