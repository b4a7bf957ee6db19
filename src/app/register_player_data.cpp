/*
 * Registers the components for the player's language, coins, items and inventory. ItemsParanetrs
 * is the one type here that goes in through Record, and it does so before Items and the other item
 * components.
 */
#include "app/game_components.h"
#include "engine/registry.h"
#include "player_data/child_destroy.h"
#include "player_data/coins.h"
#include "player_data/helper_items.h"
#include "player_data/inv_activ.h"
#include "player_data/inventory.h"
#include "player_data/item_caption.h"
#include "player_data/items.h"
#include "player_data/language.h"
#include "player_data/quick_sell.h"

namespace lootline {

void RegisterPlayerData(engine::Registry& r) {
    r.Add<Language>();

    r.Add<Coins>();

    r.Record<ItemsParanetrs>();
    r.Add<Items>();
    r.Add<HelperItems>();
    r.Add<ItemCaption>();

    r.Add<Inventory>();
    r.Add<InvActiv>();
    r.Add<ChildDestroy>();
    r.Add<QuickSell>();
}

}  // namespace lootline
