#pragma once

#include <optional>
#include <string_view>

#include "game_common/follows_language.h"
#include "platform/scene.h"
#include "platform/widgets.h"
#include "player_data/items.h"

namespace lootline {

// Where an item is shown large (the sale window, a trade's or a craft's result, a case's
// contents): its name, and its rarity in the rarity's colour, in the player's language.
class ItemCaption : public Component, public FollowsLanguage {
public:
    static constexpr std::string_view kTypeName = "ItemCaption";
    template <class D>
    static void Describe(D& d) {
        d.Field("itemName", &ItemCaption::itemName).Field("rarityName", &ItemCaption::rarityName);
    }

    ComponentRef<Text> itemName;
    ComponentRef<Text> rarityName;

    void Show(const ItemsParanetrs& item);
    void LanguageChanged() override;

private:
    std::optional<ItemsParanetrs> shown_;
};

// Names `item` on the caption that `shownIn` carries; a window without one shows the picture
// alone.
void ShowItemCaption(Object& shownIn, const ItemsParanetrs& item);

}  // namespace lootline
