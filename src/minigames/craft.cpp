/*
 * Copies catalogue data into a recipe button each time it is enabled, and on a tap hands the
 * button's item id to the crafting page. Picture and price are not refreshed in between, so a
 * changed language shows in the price text at the next enabling.
 */
#include "minigames/craft.h"

#include <string>

#include "game_common/language_rule.h"
#include "game_common/scene_lookup.h"
#include "game_common/well_known.h"
#include "minigames/systems_craft.h"
#include "platform/audio.h"
#include "platform/platform.h"
#include "player_data/items.h"

namespace lootline {

void Craft::OnEnable() {
    const ItemsParanetrs& target = FindCatalogue(platform()).At(itemsIdCrafting);
    Required(itemsCraftingImage, "itemsCraftingImage").sprite = target.items;
    Required(itemsCraftingText, "itemsCraftingText").text =
        ByLanguage(platform().prefs, "цена предмета: ", "pricent item: ") +
        std::to_string(target.itemsPricent) + " р.";
}

void Craft::Gocrafting() {
    ComponentOn<Image>(ChildAt(Required(panelCrafting, "panelCrafting"), "Items/ItemsImage")).sprite =
        FindCatalogue(platform()).At(itemsIdCrafting).items;
    // This id is the target the odds view looks up for its price; the picture set above is display
    // only.
    OnCraftPage<SystemsCraft>(platform()).idItemsCraft = itemsIdCrafting;
    OnCategoriesSystems<AudioSource>(platform()).Play();
}

}  // namespace lootline
