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
            .Field("arrow", &ScrollScript::arrow)
            .Operation("Skip", &ScrollScript::Skip);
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

    // A tap on the turning strip: the rest of its motion runs at once, the very steps each
    // frame would have run, unheard, so it stops on the item and at the place it would have
    // stopped anyway. With the setting "open quickly" every draw is skipped so.
    void Skip();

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

    // Runs the frames' steps until the strip has stopped and won.
    void RunToRest(OpenCase& draw);

    // Set while the motion runs to rest: the ticks of the items passing are not heard.
    bool skipping_ = false;
    // A skip asked for before the strip's first frame waits for it.
    bool skipAsked_ = false;
    // The frames this draw has turned, its own steps only.
    int turnedFrames_ = 0;
};

}  // namespace lootline
