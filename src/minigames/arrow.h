#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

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

    void OnTriggerEnter2D(Collider2D& col) override { Touch(col, true); }
    // A contact that began: remembered, and ticked when `heard` (not while a spin is skipped).
    void Touch(Collider2D& col, bool heard);
    // A skipped spin stopped with these touching: the physics step after it, which never saw
    // the wheel turn, reports them as contacts begun, and they are passed over once.
    void Skipped(const std::vector<Collider2D*>& touching);
    void OnDisable() override;

    // The sector under the pointer's tip now, asked of physics; none when no sector is there.
    Object* SectorUnderTip();

private:
    std::vector<ObjectRef> caughtUp_;
};

}  // namespace lootline
