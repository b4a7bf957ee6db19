#include "shell/vote_merket.h"

#include <string>

#include "game_common/scene_lookup.h"
#include "platform/ad_service.h"
#include "platform/frame_time.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/url_opener.h"

namespace lootline {

void VoteMerket::Start() { ChekVote(); }

void VoteMerket::Update() {
    const float dt = platform().time.DeltaTime();
    timer += dt;
    if (arming_) {
        shownFor_ += dt;
        if (shownFor_ >= armSeconds) SetControls(true);
    }
    // The timer keeps running while the game is busy, so the prompt comes at the first quiet
    // frame after it is due rather than a whole interval later.
    if (timer < timeVote || Busy()) return;
    Show();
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

bool VoteMerket::Busy() {
    if (platform().ads.IsShowing()) return true;
    for (const ObjectRef& view : waitWhile) {
        if (const Object* shown = view.get(); shown && shown->activeInHierarchy()) return true;
    }
    for (const ComponentRef<Button>& control : waitWhileLocked) {
        if (const Button* locked = control.get(); locked && !locked->interactable) return true;
    }
    return false;
}

// A prompt already on screen stays as it is: its controls are not locked a second time.
void VoteMerket::Show() {
    Object& panel = Required(panelVoteMarket, "panelVoteMarket");
    if (panel.activeSelf()) return;
    panel.SetActive(true);
    shownFor_ = 0;
    SetControls(armSeconds <= 0);
}

void VoteMerket::SetControls(bool interactable) {
    for (std::size_t i = 0; i < controls.size(); ++i)
        Required(controls[i], "controls[" + std::to_string(i) + "]").interactable = interactable;
    arming_ = !interactable;
}

}  // namespace lootline
