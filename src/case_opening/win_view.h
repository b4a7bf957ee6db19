#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game_common/follows_language.h"
#include "platform/audio.h"
#include "platform/scene.h"
#include "platform/types.h"
#include "platform/widgets.h"
#include "player_data/items.h"

namespace lootline {

// How a win of one rarity is shown: the colour of its glow and rays and that of its rarity
// line (lighter, to be read on the dark page), how large the glow is, whether rays turn behind the item, the
// sound it makes (none: only the strip's stop) and how long the item stands alone before the buttons come.
struct WinTier {
    static constexpr std::string_view kTypeName = "WinTier";
    template <class D>
    static void Describe(D& d) {
        d.Field("rarity", &WinTier::rarity)
            .Field("color", &WinTier::color)
            .Field("textColor", &WinTier::textColor)
            .Field("glowSize", &WinTier::glowSize)
            .Field("burst", &WinTier::burst)
            .Field("clip", &WinTier::clip)
            .Field("buttonsAfter", &WinTier::buttonsAfter);
    }

    ItemsParanetrs::ComponentType rarity{};
    Color color{};
    Color textColor{};
    float glowSize = 400;
    bool burst = false;
    AudioClip clip;
    float buttonsAfter = 0;
};

// The win view's presentation: the item's name and rarity, and a show that grows with the
// rarity. The case panel hands it the won item; the buttons stay hidden for the tier's moment.
class WinView : public Component, public FollowsLanguage {
public:
    static constexpr std::string_view kTypeName = "WinView";
    template <class D>
    static void Describe(D& d) {
        d.Field("itemName", &WinView::itemName)
            .Field("rarityName", &WinView::rarityName)
            .Field("glow", &WinView::glow)
            .Field("burst", &WinView::burst)
            .Field("burstSpeed", &WinView::burstSpeed)
            .Field("buttons", &WinView::buttons)
            .Field("tiers", &WinView::tiers);
    }

    ComponentRef<Text> itemName;
    ComponentRef<Text> rarityName;
    ComponentRef<Image> glow;
    ComponentRef<Image> burst;
    // Degrees per second.
    float burstSpeed = 24;
    std::vector<ObjectRef> buttons;
    std::vector<WinTier> tiers;

    void Update() override;
    void OnDisable() override;
    void LanguageChanged() override { ShowNames(); }

    void Show(const ItemsParanetrs& won);

private:
    const WinTier* TierOf(ItemsParanetrs::ComponentType rarity) const;
    void ShowNames();
    void SetButtons(bool shown);

    std::optional<ItemsParanetrs> won_;
    float waiting_ = 0;
};

}  // namespace lootline
