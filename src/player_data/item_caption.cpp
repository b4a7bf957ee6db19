/*
 * Fills a caption's name and rarity texts from its own copy of the last item shown, so that a
 * language switch can redraw them without the caller.
 */
#include "player_data/item_caption.h"

#include "game_common/language_rule.h"
#include "game_common/palette.h"
#include "game_common/scene_lookup.h"
#include "platform/platform.h"

namespace lootline {

void ItemCaption::Show(const ItemsParanetrs& item) {
    shown_ = item;
    LanguageChanged();
}

void ItemCaption::LanguageChanged() {
    if (!shown_) return;
    const bool russian = IsRussian(platform().prefs);
    Required(itemName, "ItemCaption.itemName").text = ItemName(*shown_, russian);
    Text& rarity = Required(rarityName, "ItemCaption.rarityName");
    rarity.text = RarityTitle(shown_->color, russian);
    // Rarities start at 1, so Blue takes colour 0; a value of 0 wraps to a huge index, fails the
    // check and leaves the colour as it was.
    const auto index = static_cast<std::size_t>(shown_->color) - 1;
    if (index < kRarityTextColors.size()) rarity.color = kRarityTextColors[index];
}

void ShowItemCaption(Object& shownIn, const ItemsParanetrs& item) {
    if (ItemCaption* caption = shownIn.GetComponent<ItemCaption>()) caption->Show(item);
}

}  // namespace lootline
