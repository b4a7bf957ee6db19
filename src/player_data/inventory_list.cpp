#include "player_data/inventory_list.h"

#include "platform/widgets.h"
#include "game_common/content_height.h"
#include "player_data/drop.h"
#include "player_data/items.h"
#include "game_common/children.h"
#include "game_common/sale_text.h"
#include "game_common/scene_lookup.h"

namespace lootline {

void BuildInventoryList(Platform& platform, Inventory& inventory, const Object& templ, Object& container,
                        const std::function<void(std::int32_t count)>& grown) {
    std::int32_t count = 0;
    inventory.ScanEntries([&](std::int32_t idSaveItems, std::int32_t idItems) {
        // Looked up before cloning, so that an item missing from the catalogue leaves no blank
        // button behind that would stand for no entry.
        const ItemsParanetrs& item = FindCatalogue(platform).At(idItems);
        Object& button = platform.scene.Instantiate(templ, container);
        ComponentOn<Image>(button).sprite = item.items;
        // A template may show what the item sells for, so that a player can tell dear from cheap.
        if (Object* price = button.Find("Price")) ComponentOn<Text>(*price).text = PriceText(item.itemsPricent);
        Drop& drop = ComponentOn<Drop>(button);
        drop.idItems = idItems;
        drop.idSaveItems = idSaveItems;
        if (GrowThreeColumnList(container, ++count) && grown) grown(count);
    });
}

bool GrowThreeColumnList(Object& container, std::int32_t count) {
    if (count % 3 != 0) return false;
    SetContentHeight(container, ContentHeight(container) + kInventoryRowHeight);
    return true;
}

void ClearInventoryList(Scene& scene, Object& container) {
    DestroyChildren(scene, container);
    SetContentHeight(container, kClearedListHeight);
}

}  // namespace lootline
