#include "player_data/inventory_list.h"

#include "game_common/children.h"
#include "game_common/content_height.h"
#include "game_common/sale_text.h"
#include "game_common/scene_lookup.h"
#include "platform/log.h"
#include "platform/widgets.h"
#include "player_data/drop.h"
#include "player_data/inventory_store.h"
#include "player_data/items.h"

namespace lootline {
namespace {

// A template may show what the item sells for, so that a player can tell dear from cheap: on
// the button's own object, or in a child "Price" where the label lies over other children.
Text* PriceLabel(Object& button) {
    if (Text* own = button.GetComponent<Text>()) return own;
    Object* price = button.Find("Price");
    return price ? &ComponentOn<Text>(*price) : nullptr;
}

}  // namespace

void BuildInventoryList(Platform& platform, const Object& templ, Object& container,
                        const std::function<void(std::int32_t count)>& grown) {
    std::int32_t count = 0;
    const Items& catalogue = FindCatalogue(platform);
    InventoryStore::Of(platform).ScanEntries([&](std::int32_t idSaveItems, std::int32_t idItems) {
        // One item the catalogue no longer has (an older or a damaged save) must not hide all
        // the others: it is left out, and stays in the file as it is.
        if (!catalogue.Holds(idItems)) {
            platform.log.Error("inventory entry with save id " + std::to_string(idSaveItems) +
                               " holds item index " + std::to_string(idItems) + ", which the catalogue of " +
                               std::to_string(catalogue.item.size()) + " items lacks; it is not shown");
            return;
        }
        const ItemsParanetrs& item = catalogue.At(idItems);
        Object& button = platform.scene.Instantiate(templ, container);
        ComponentOn<Image>(button).sprite = item.items;
        if (Text* price = PriceLabel(button)) price->text = PriceText(item.itemsPricent);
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
