#include "app/game_components.h"
#include "engine/registry.h"
#include "player_data/child_destroy.h"
#include "player_data/coins.h"
#include "player_data/drop.h"
#include "player_data/helper_items.h"
#include "player_data/inv_activ.h"
#include "player_data/inventory.h"
#include "player_data/items.h"
#include "player_data/language.h"

namespace lootline {

void RegisterPlayerData(engine::Registry& r) {
    r.Add<Language>("Language").Field("textRU", &Language::textRU).Field("textEN", &Language::textEN);

    r.Add<Coins>("Coins")
        .Field("coinsText", &Coins::coinsText)
        .Field("startCoins", &Coins::startCoins)
        .Operation("AddCoins", &Coins::AddCoins)
        .Operation("SubtractionCoins", &Coins::SubtractionCoins);

    using ComponentType = ItemsParanetrs::ComponentType;
    r.EnumValues<ComponentType>({{"Blue", static_cast<std::int32_t>(ComponentType::Blue)},
                                 {"VioletBlue", static_cast<std::int32_t>(ComponentType::VioletBlue)},
                                 {"Purple", static_cast<std::int32_t>(ComponentType::Purple)},
                                 {"Red", static_cast<std::int32_t>(ComponentType::Red)},
                                 {"Amber", static_cast<std::int32_t>(ComponentType::Amber)}});
    r.Record<ItemsParanetrs>("ItemsParanetrs")
        .Field("items", &ItemsParanetrs::items)
        .Field("itemsPricent", &ItemsParanetrs::itemsPricent)
        .Field("color", &ItemsParanetrs::color);
    r.Add<Items>("Items").Field("item", &Items::item);
    r.Add<HelperItems>("HelperItems")
        .Field("itemsScript", &HelperItems::itemsScript)
        .Field("size", &HelperItems::size)
        .Operation("IncreaseArray", &HelperItems::IncreaseArray);

    r.Add<Inventory>("Inventory")
        .Field("bttnInv", &Inventory::bttnInv)
        .Field("conteinerDrop", &Inventory::conteinerDrop)
        .Field("windowsSilling", &Inventory::windowsSilling)
        .Operation("LoadInventory", &Inventory::LoadInventory)
        .Operation("WindowsSilling", &Inventory::WindowsSilling)
        .Operation("SellingDrop", &Inventory::SellingDrop);
    r.Add<Drop>("Drop")
        .Field("idSaveItems", &Drop::idSaveItems)
        .Field("idItems", &Drop::idItems)
        .Operation("Sell", &Drop::Sell);
    r.Add<InvActiv>("InvActiv");
    r.Add<ChildDestroy>("ChildDestroy");
}

}  // namespace lootline
