#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "platform/scene.h"
#include "platform/types.h"
#include "platform/widgets.h"

namespace lootline {

class OpenCase;

// The strip of one draw: it slides under the fixed pointer, slowing down to a stop, ticks
// and colours the pointer for each item that passes. The item whose collider spans the
// pointer at rest is won; the strip then eases it to the middle of the pointer and hands it
// to the case panel. Showing it counts the opening; hiding it clears it for the next one.
class ScrollScript : public Component {
public:
    static constexpr std::string_view kTypeName = "ScrollScript";
    template <class D>
    static void Describe(D& d) {
        d.Field("ac", &ScrollScript::ac)
            .Field("panelOpenCase", &ScrollScript::panelOpenCase)
            .Field("arrow", &ScrollScript::arrow);
    }

    // The tick, the ordinary stop sound, and the stop sound of an item tagged "Red" or "Yellow".
    std::vector<AudioClip> ac;
    ObjectRef panelOpenCase;
    // The two pointer images, coloured by the rarity of the item under them.
    std::vector<ComponentRef<Image>> arrow;
    AudioSource* _as = nullptr;
    // World units per second along the strip's own horizontal axis; below 0 while it runs.
    float scrollSpeed = -15;
    // World units per second per second.
    float velocity = 2.5f;
    bool wasPlayed = false;
    bool wasPlayedDrop = false;
    // The name of the item ticked last.
    std::string Index;
    // The length of the ease that centres the won item, in seconds.
    static constexpr float kSettleSeconds = 0.3f;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void DrawSpeed();
    void Settle(OpenCase& draw);
    void Stop(OpenCase& draw, Object& item);
    void Tick(const Object& item);
    void ColorPointer(const Object& item);
    // One of `ac` once, on the strip's own source.
    void Play(std::size_t clip);

    // The item won at rest, while the strip eases it under the pointer; what the ease has
    // moved so far and what it must move in all, in world units.
    ObjectRef settling_;
    float settled_ = 0;
    float settleDistance_ = 0;
    float settleTime_ = 0;
};

}  // namespace lootline
