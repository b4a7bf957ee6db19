#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene.h"

namespace lootline {

// The prompt to rate the game in its store: shown every `timeVote` seconds until the player
// has rated it once, which is stored, and then never again.
class VoteMerket : public Component {
public:
    static constexpr std::string_view kTypeName = "VoteMerket";
    template <class D>
    static void Describe(D& d) {
        d.Field("panelVoteMarket", &VoteMerket::panelVoteMarket)
            .Field("timeVote", &VoteMerket::timeVote)
            .Operation("Vote", &VoteMerket::Vote)
            .Operation("CloseVote", &VoteMerket::CloseVote);
    }

    ObjectRef panelVoteMarket;
    float timeVote = 0;

    // Run-time: seconds since the prompt was last shown or closed.
    float timer = 0;

    void Start() override;
    void Update() override;

    void Vote(std::int32_t x);
    void CloseVote();

private:
    void ChekVote();
};

}  // namespace lootline
