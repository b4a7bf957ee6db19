#pragma once

#include <cstdint>
#include <string_view>

#include "platform/physics.h"
#include "platform/scene.h"

namespace lootline {

// The wheel's pointer: it remembers the sector whose contact with it began last, and ticks for
// every sector after the first.
class Arrow : public Component {
public:
    static constexpr std::string_view kTypeName = "Arrow";

    // Run-time: the sector touched last, none after a reset; the contacts since the reset.
    ObjectRef color;
    std::int32_t i = 0;

    void OnTriggerEnter2D(Collider2D& col) override;
    void OnDisable() override;

    // The sector under the pointer's tip now, asked of physics; none when no sector is there.
    Object* SectorUnderTip();
};

}  // namespace lootline
