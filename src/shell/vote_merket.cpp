/*
 * Adds up frame time and raises the rating panel whenever the total reaches timeVote. The presence
 * of the key "Vote", whatever its value, ends this: ChekVote, run at start and after a vote, then
 * destroys the panel and disables the component.
 */
#include "shell/vote_merket.h"

#include "game_common/scene_lookup.h"
#include "platform/frame_time.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/url_opener.h"

namespace lootline {

void VoteMerket::Start() { ChekVote(); }

void VoteMerket::Update() {
    timer += platform().time.DeltaTime();
    if (timer < timeVote) return;
    Required(panelVoteMarket, "panelVoteMarket").SetActive(true);
    timer = 0;
}

// Either rate control ends the prompt for good; the one that passes 1 also closes it first.
void VoteMerket::Vote(std::int32_t x) {
    platform().urls.Open(OutsidePage::StorePage);
    platform().prefs.SetString("Vote", "true");
    // Has to come before ChekVote, which destroys the panel that CloseVote requires.
    if (x == 1) CloseVote();
    ChekVote();
}

void VoteMerket::CloseVote() {
    timer = 0;
    Required(panelVoteMarket, "panelVoteMarket").SetActive(false);
}

void VoteMerket::ChekVote() {
    if (!platform().prefs.HasKey("Vote")) return;
    if (Object* panel = panelVoteMarket.get()) platform().scene.Destroy(*panel);
    SetEnabled(false);
}

}  // namespace lootline
