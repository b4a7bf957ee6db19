#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/scene.h"
#include "platform/widgets.h"

namespace lootline {

// The prompt to rate the game in its store: due every `timeVote` seconds until the player
// has rated it once, which is stored, and then never again. A due prompt waits for a quiet
// moment: while an advert covers the game, any of `waitWhile` shows (a draw, a win, a result or
// a window asking something) or any of `waitWhileLocked` is locked (the navigation bar, while a
// draw runs or the wheel turns), it stays hidden.
class VoteMerket : public Component {
public:
    static constexpr std::string_view kTypeName = "VoteMerket";
    template <class D>
    static void Describe(D& d) {
        d.Field("panelVoteMarket", &VoteMerket::panelVoteMarket)
            .Field("timeVote", &VoteMerket::timeVote)
            .Field("waitWhile", &VoteMerket::waitWhile)
            .Field("waitWhileLocked", &VoteMerket::waitWhileLocked)
            .Field("controls", &VoteMerket::controls)
            .Field("armSeconds", &VoteMerket::armSeconds)
            .Operation("Vote", &VoteMerket::Vote)
            .Operation("CloseVote", &VoteMerket::CloseVote);
    }

    ObjectRef panelVoteMarket;
    float timeVote = 0;
    std::vector<ObjectRef> waitWhile;
    std::vector<ComponentRef<Button>> waitWhileLocked;
    // The prompt's buttons: locked for `armSeconds` after it appears, so that a tap aimed at
    // what was there a moment before does not rate or dismiss it.
    std::vector<ComponentRef<Button>> controls;
    float armSeconds = 0;

    // Run-time: seconds since the prompt was last shown or closed.
    float timer = 0;

    void Start() override;
    void Update() override;

    void Vote(std::int32_t x);
    void CloseVote();

private:
    void ChekVote();
    bool Busy();
    void Show();
    void SetControls(bool interactable);

    // Seconds since the prompt last appeared; past `armSeconds` its controls are live.
    float shownFor_ = 0;
    bool arming_ = false;
};

}  // namespace lootline
