/*
 * Fills and opens the window about one tapped picture of a case. Show takes the item index from
 * the picture's Drop, looks the item up in the catalogue and derives its chance from the pools of
 * the OpenCase on the same object. Those pools are filled by CaseBttn::OpenCase, which therefore
 * has to come before a tap.
 */
#include "case_opening/case_item_info.h"

#include <algorithm>

#include "case_opening/open_case.h"
#include "case_opening/rarity_odds.h"
#include "game_common/language_rule.h"
#include "game_common/percent_text.h"
#include "game_common/sale_text.h"
#include "game_common/scene_lookup.h"
#include "game_common/well_known.h"
#include "platform/audio.h"
#include "platform/platform.h"
#include "player_data/drop.h"
#include "player_data/item_caption.h"
#include "player_data/items.h"

namespace lootline {

void CaseItemInfo::Show(Object* tapped) {
    const std::int32_t idItems = ComponentOn<Drop>(Required(tapped, "the tapped picture")).idItems;
    const ItemsParanetrs& item = FindCatalogue(platform()).At(idItems);
    // The item's chance in this case: its rarity's share of the rolls over the rarity's pool,
    // once for each time the case lists it.
    double itemChance = 0;
    // Colours count from 1 and the odds table from 0. A colour of 0 wraps to a huge unsigned
    // value, which the kRarityCount test below turns away, leaving the chance at 0.
    const auto rarity = static_cast<std::size_t>(item.color) - 1;
    if (const std::vector<std::int32_t>* pool =
            ComponentOn<OpenCase>(gameObject()).PoolOf(RarityName(item.color));
        pool && !pool->empty() && rarity < kRarityCount) {
        // For a rarity chance of 0.1 and a pool of 4 that holds the item twice: 0.1 × 2 / 4 =
        // 0.05.
        itemChance = RarityChance(rarity) *
                     static_cast<double>(std::count(pool->begin(), pool->end(), idItems)) /
                     static_cast<double>(pool->size());
    }
    PreferenceStore& prefs = platform().prefs;
    Object& shown = Required(window, "CaseItemInfo.window");
    shown.SetActive(true);
    Required(picture, "CaseItemInfo.picture").sprite = item.items;
    Required(price, "CaseItemInfo.price").text =
        ByLanguage(prefs, "Цена: ", "Price: ") + PriceText(item.itemsPricent);
    Required(chance, "CaseItemInfo.chance").text =
        ByLanguage(prefs, "Шанс в этом кейсе: ", "Chance in this case: ") +
        ChanceText(itemChance, IsRussian(prefs));
    ShowItemCaption(shown, item);
    OnCategoriesSystems<AudioSource>(platform()).Play();
}

void CaseItemInfo::Hide() {
    // An unset window is passed over here, as OnDisable also comes this way.
    if (Object* shown = window.get()) shown->SetActive(false);
}

}  // namespace lootline
