#include "minigames/twich.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "game_common/language_rule.h"
#include "game_common/money.h"
#include "game_common/move_towards.h"
#include "game_common/palette.h"
#include "game_common/scene_lookup.h"
#include "minigames/roulette_twich.h"
#include "minigames/wheel_odds.h"
#include "platform/frame_time.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "player_data/items.h"
#include "player_data/pending_actions.h"

namespace lootline {
void Twich::Spin(std::string color, std::int32_t idItems, std::int64_t action) {
    stakeColor = std::move(color);
    stakeIdItems = idItems;
    stakeAction = action;
    twich = true;
    if (skipButton) skipButton->SetActive(true);
    // What a skip before left for the pointer to pass over has passed by now.
    if (Arrow* pointer = arrow.get()) pointer->Skipped({});
}

// A spin left unfinished turns on with a speed of its own once the wheel shows again.
// The speed and the slowdown are whole numbers, so from an angle the player has seen the wheel
// could stop at a few thousand angles only, and a narrow sector holds fewer of them than its
// share of the circle. Each time it shows, the wheel stands at an angle of its own, which no
// one saw it take: from there every angle is as likely as any other, and every colour lands as
// often as its share, whatever angle it rested at before.
void Twich::OnEnable() {
    velocity = static_cast<float>(platform().random.IntRange(30, 80));
    scrollSpeed = static_cast<float>(platform().random.IntRange(350, 500));
    gameObject().rect().rotation = platform().random.RealRange(0, 360);
}

void Twich::Update() {
    if (!twich) return;
    // NOTE: the spin settles in the frame after the one whose slowdown reached 0, once physics
    // has reported the pointer's contacts for that last turn. Settling in that frame itself
    // could name the sector that the pointer had just left, not the one a player sees under it.
    if (scrollSpeed == 0) {
        Settle();
        return;
    }
    Turn(platform().time.DeltaTime());
}

// The turn of a frame uses the speed from before that frame's slowdown.
void Twich::Turn(float dt) {
    gameObject().Rotate(scrollSpeed * dt);
    scrollSpeed = MoveTowards(scrollSpeed, 0, velocity * dt);
}

void Twich::Skip() {
    if (!twich || skipping_) return;
    Arrow& pointer = Required(arrow, "Twich.arrow");
    const Collider2D& tip = ComponentOn<Collider2D>(pointer.gameObject());
    Physics& physics = platform().physics;
    // What the last frame's physics found touching; a sector begins a contact when it joins.
    std::vector<Collider2D*> before = physics.Touching(tip);
    skipping_ = true;
    // Ten minutes of frames bound it: a spin settles within seconds.
    constexpr int kMostSteps = 60 * 600;
    try {
        for (int step = 0; step < kMostSteps && twich; ++step) {
            Update();
            if (!twich) break;
            std::vector<Collider2D*> now = physics.Touching(tip);
            for (Collider2D* sector : now) {
                if (std::find(before.begin(), before.end(), sector) == before.end())
                    pointer.Touch(*sector, false);
            }
            before = std::move(now);
        }
        // Settled: what touches the pointer now is what the next physics step meets first.
        pointer.Skipped(physics.Touching(tip));
    } catch (...) {
        skipping_ = false;
        throw;
    }
    skipping_ = false;
}

// Cleared first, so that the spin settles once even if paying or showing its result fails;
// paid before it is shown, so that a result on the screen is one the player has.
void Twich::Settle() {
    twich = false;
    if (skipButton) skipButton->SetActive(false);
    const std::optional<std::string> landed = LandedOn();
    if (!landed) {
        // A wheel whose sectors miss the pointer is a broken scene, not a lost bet: the stake
        // comes back as its journal entry already says.
        PendingActions(platform()).Finish(stakeAction);
    } else if (*landed != stakeColor) {
        Pay(false, 0);
        ShowLoss();
    } else {
        const std::int32_t price = FindCatalogue(platform()).At(stakeIdItems).itemsPricent;
        // Stops at the largest balance instead of wrapping round to a debt.
        const std::int32_t amount = SaturateToInt32(WinAmount(price, *landed));
        Pay(true, amount);
        ShowWin(amount);
    }
    Required(rouletteTwich, "Twich.rouletteTwich").Stopped();
}

void Twich::Pay(bool won, std::int32_t amount) {
    PendingActions actions(platform());
    std::optional<PendingAction> stake = actions.Find(stakeAction);
    if (!stake) {
        platform().log.Error("the spin's stake (action " + std::to_string(stakeAction) +
                             ") was finished before the wheel settled; nothing is paid");
        return;
    }
    // From here a stop finishes the spin as it settled.
    stake->action = StoredName(won ? LedgerAction::SpinWon : LedgerAction::SpinLost);
    stake->coins = amount;
    stake->grant.clear();
    actions.Change(*stake);
    actions.Finish(stakeAction);
}

std::optional<std::string> Twich::LandedOn() {
    Arrow& pointer = Required(arrow, "Twich.arrow");
    if (pointer.color) return pointer.color->name();
    Object* under = pointer.SectorUnderTip();
    if (!under) {
        platform().log.Error(
            "the wheel stopped with no sector under the pointer; the bet item is given back");
        return std::nullopt;
    }
    platform().log.Warning("the wheel stopped with no sector contact recorded; settled by '" + under->name() +
                           "' under the pointer: the sectors do not cover the pointer's path");
    return under->name();
}

void Twich::ShowLoss() {
    Text& headline = Required(WinEndLose.at(0), "Twich.WinEndLose[0]");
    headline.gameObject().SetActive(true);
    headline.text = ByLanguage(platform().prefs, "вы проиграли", "you lost");
    headline.color = kFailureColor;
    if (Text* lost = lostText.get()) {
        const ItemsParanetrs& item = FindCatalogue(platform()).At(stakeIdItems);
        lost->gameObject().SetActive(true);
        lost->text = ByLanguage(platform().prefs, "Предмет «" + ItemName(item, true) + "» потерян",
                                "Your " + ItemName(item, false) + " is gone");
    }
}

void Twich::ShowWin(std::int32_t amount) {
    Text& headline = Required(WinEndLose.at(0), "Twich.WinEndLose[0]");
    Text& credit = Required(WinEndLose.at(1), "Twich.WinEndLose[1]");
    headline.gameObject().SetActive(true);
    credit.gameObject().SetActive(true);
    const bool russian = IsRussian(platform().prefs);
    headline.text = russian ? "вы выиграли" : "you win";
    // The Cyrillic er, without a full stop, in both languages.
    credit.text = (russian ? "вам зачислено " : "you enrolled ") + std::to_string(amount) + " р";
    headline.color = kSuccessColor;
    credit.color = kSuccessColor;
    if (Text* lost = lostText.get()) lost->gameObject().SetActive(false);
}

}  // namespace lootline
