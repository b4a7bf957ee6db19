#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "minigames/arrow.h"
#include "minigames/roulette.h"
#include "platform/scene.h"
#include "platform/widgets.h"

namespace lootline {

class RouletteTwich;

// The wheel: it turns by its own rotation while a spin runs, slowing at a constant rate, and
// when it stands still the sector at the pointer settles the spin.
class Twich : public Component {
public:
    static constexpr std::string_view kTypeName = "Twich";
    template <class D>
    static void Describe(D& d) {
        d.Field("rouletteScript", &Twich::rouletteScript)
            .Field("arrow", &Twich::arrow)
            .Field("rouletteTwich", &Twich::rouletteTwich)
            .Field("WinEndLose", &Twich::WinEndLose)
            .Field("skipButton", &Twich::skipButton)
            .Field("lostText", &Twich::lostText)
            .Operation("Skip", &Twich::Skip);
    }

    ComponentRef<Roulette> rouletteScript;
    ComponentRef<Arrow> arrow;
    ComponentRef<RouletteTwich> rouletteTwich;
    // Run-time: true while the wheel turns.
    bool twich = false;
    // The headline and the credit line of the result.
    std::vector<ComponentRef<Text>> WinEndLose;
    // Shown while a spin runs, when the scene has one.
    ObjectRef skipButton;
    // Under the headline of a loss, when the scene has one: the item that the spin took.
    ComponentRef<Text> lostText;
    // Run-time, in degrees per second, and degrees per second per second.
    float scrollSpeed = 400;
    float velocity = 25;

    // Starts the wheel for the stake that the spin has just put in play: the colour's name, the
    // item and the pending action that holds it. The stake is the spin's own, so the spin
    // settles for what it spent whatever the bet page holds by then.
    void Spin(std::string color, std::int32_t idItems, std::int64_t stakeAction);

    void OnEnable() override;
    void Update() override;

    // One frame of the spin's motion, `dt` seconds long: what Update does while the wheel turns.
    void Turn(float dt);
    // The sector the pointer names: the one it touched last, or, when it recorded none, the
    // one under its tip; none when no sector is there either.
    std::optional<std::string> LandedOn();

    // The wheel's skip button: the rest of the spin runs at once, the very steps of its frames,
    // each followed by the pointer's contacts that the frame's physics would have reported, so
    // it settles on the sector it would have settled on, at the same angle.
    void Skip();

private:
    void Settle();
    // Puts the outcome in place of the stake's return and finishes it: `amount` coins won,
    // none for a loss.
    void Pay(bool won, std::int32_t amount);
    void ShowLoss();
    void ShowWin(std::int32_t amount);

    bool skipping_ = false;
    std::string stakeColor;
    std::int32_t stakeIdItems = 0;
    std::int64_t stakeAction = 0;
};

}  // namespace lootline
