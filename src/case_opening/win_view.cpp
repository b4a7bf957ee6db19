/*
 * Presents one won item. Show stores a copy of it, writes its names and sets glow, rays, sound and
 * buttons from the tier of its rarity. Update then turns the rays and runs down waiting_, which
 * Show has set, until the buttons appear. The copy in won_ lets a language change write the names
 * again; OnDisable drops it and the countdown.
 */
#include "case_opening/win_view.h"

#include <string>

#include "game_common/language_rule.h"
#include "game_common/scene_lookup.h"
#include "platform/frame_time.h"
#include "platform/platform.h"

namespace lootline {

void WinView::Update() {
    const float dt = platform().time.DeltaTime();
    if (Image* rays = burst.get(); rays && rays->gameObject().activeSelf())
        rays->gameObject().Rotate(-burstSpeed * dt);
    // Zero or less means no countdown, so the buttons are switched on once, in the frame that
    // crosses zero: 0.5 at 0.2 a frame goes 0.3, 0.1, -0.1.
    if (waiting_ <= 0) return;
    waiting_ -= dt;
    if (waiting_ <= 0) SetButtons(true);
}

void WinView::OnDisable() {
    won_.reset();
    waiting_ = 0;
}

// A rarity without a tier is shown plainly: its name, no glow of its own, the buttons at once.
void WinView::Show(const ItemsParanetrs& won) {
    won_ = won;
    ShowNames();
    const WinTier* tier = TierOf(won.color);
    if (Image* halo = glow.get()) {
        halo->gameObject().SetActive(tier != nullptr);
        if (tier) {
            halo->color = tier->color;
            halo->gameObject().rect().sizeDelta = {tier->glowSize, tier->glowSize};
        }
    }
    if (Image* rays = burst.get()) {
        rays->gameObject().SetActive(tier && tier->burst);
        if (tier) rays->color = tier->color;
    }
    if (tier && tier->clip) ComponentOn<AudioSource>(gameObject()).PlayOneShot(tier->clip);
    waiting_ = tier ? tier->buttonsAfter : 0;
    // With no delay the buttons must be shown here, since Update returns early at zero.
    SetButtons(waiting_ <= 0);
}

const WinTier* WinView::TierOf(ItemsParanetrs::ComponentType rarity) const {
    // The first match wins if two tiers share a rarity.
    for (const WinTier& tier : tiers) {
        if (tier.rarity == rarity) return &tier;
    }
    return nullptr;
}

void WinView::ShowNames() {
    if (!won_) return;
    const bool russian = IsRussian(platform().prefs);
    Required(itemName, "WinView.itemName").text = ItemName(*won_, russian);
    Text& rarity = Required(rarityName, "WinView.rarityName");
    rarity.text = RarityTitle(won_->color, russian);
    if (const WinTier* tier = TierOf(won_->color)) rarity.color = tier->textColor;
}

void WinView::SetButtons(bool shown) {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        Required(buttons[i], "WinView.buttons[" + std::to_string(i) + "]").SetActive(shown);
}

}  // namespace lootline
