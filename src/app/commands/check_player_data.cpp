// The wallet, the catalogue, the inventory panel and the notice.

#include <limits>

#include "app/commands/scene_checks.h"
#include "game_common/well_known.h"
#include "platform/widgets.h"
#include "player_data/coins.h"
#include "player_data/drop.h"
#include "player_data/inventory.h"
#include "player_data/items.h"
#include "shell/notice.h"

namespace lootline {
namespace {

// A green win on the wheel pays a hundred times the price, and every payout must stay a
// 32-bit number of coins.
constexpr std::int64_t kDearestPrice = std::numeric_limits<std::int32_t>::max() / 100;

// Each of the three references is tested on its own, so a missing template does not stop the sale
// window from being checked. Where a reference is empty, one report goes to the camera's object
// and the checks that look inside it are skipped.
void CheckInventoryPanel(SceneChecks& checks, const Inventory& inventory) {
    const Object& camera = inventory.gameObject();
    if (!inventory.bttnInv)
        checks.Report(camera, "Inventory.bttnInv", "names no object", "the item button template");
    if (const Object* templ = inventory.bttnInv.get()) {
        checks.Carries<Image>(templ, "Inventory.bttnInv");
        checks.Carries<Drop>(templ, "Inventory.bttnInv");
        checks.Carries<Button>(templ, "Inventory.bttnInv");
    }
    if (!inventory.conteinerDrop)
        checks.Report(camera, "Inventory.conteinerDrop", "names no object", "the inventory list's content");
    if (const Object* window = inventory.windowsSilling.get()) {
        // The paths are spelled out child by child from the window, so renaming or moving a child
        // in the scene breaks them even while the reference itself still holds.
        checks.Carries<Image>(checks.Child(*window, "Image/PanelDrop/Drop", "Inventory.windowsSilling"),
                              "Inventory.windowsSilling");
        checks.Carries<Text>(checks.Child(*window, "Image/Sell/Text", "Inventory.windowsSilling"),
                             "Inventory.windowsSilling");
    } else {
        checks.Report(camera, "Inventory.windowsSilling", "names no object", "the sale window");
    }
}

}  // namespace

void CheckWellKnownObjects(SceneChecks& checks) {
    Object* camera = checks.WellKnown(well_known::kCamera, "the wallet and the inventory");
    // The camera is dereferenced only where a Coins was found on it; a new report that names
    // *camera has to stay under such a test.
    if (const Coins* coins = checks.Carries<Coins>(camera, "")) {
        if (!coins->coinsText)
            checks.Report(*camera, "Coins.coinsText", "names no label", "the balance label");
        if (coins->startCoins < 0)
            checks.Report(*camera, "Coins.startCoins", "is negative", "a starting balance of 0 or more");
    }
    if (const Inventory* inventory = checks.Carries<Inventory>(camera, ""))
        CheckInventoryPanel(checks, *inventory);
    checks.Carries<Items>(checks.WellKnown(well_known::kItemsList, "the item catalogue"), "");
    Object* noticeObject =
        checks.WellKnown(well_known::kNotice, "the notice that tells the player of their data");
    // Only a Notice that exists but has no label gets past this condition, which is also what
    // makes *noticeObject valid in the report.
    if (const Notice* notice = checks.Carries<Notice>(noticeObject, ""); notice && !notice->text)
        checks.Report(*noticeObject, "Notice.text", "names no label", "the label that shows the messages");
}

void CheckCatalogue(SceneChecks& checks) {
    Object* list = checks.scene().world().Find(well_known::kItemsList);
    const Items* catalogue = list ? list->GetComponent<Items>() : nullptr;
    // A missing catalogue ends the check without a report here, because CheckWellKnownObjects asks
    // for the same object and component.
    if (!catalogue) return;
    for (std::size_t i = 0; i < catalogue->item.size(); ++i) {
        const ItemsParanetrs& item = catalogue->item[i];
        const std::string field = "Items.item[" + std::to_string(i) + "]";
        checks.SpriteExists(*list, field + ".items", item.items);
        // Taken as a plain number so that a value with no rarity, such as 0 or 6, can be both
        // compared and printed.
        const auto color = static_cast<std::int32_t>(item.color);
        // An item gives at most one report about its names: with both empty only .nameRU is
        // reported, and .nameEN comes up once the Russian name is filled in.
        if (item.nameRU.empty() || item.nameEN.empty())
            checks.Report(*list, field + (item.nameRU.empty() ? ".nameRU" : ".nameEN"), "is empty",
                          "the item's name, which the win view and the toasts show");
        if (color < 1 || color > 5)
            checks.Report(*list, field + ".color", "is " + std::to_string(color) + ", no rarity",
                          "one of Blue, VioletBlue, Purple, Red, Amber");
        // The limit is 2147483647 / 100 = 21474836 in whole numbers. That price passes, as its
        // hundredfold is 2147483600; 21474837 would pay 2147483700 and is reported. A price of 0
        // passes.
        if (item.itemsPricent < 0 || item.itemsPricent > kDearestPrice)
            checks.Report(
                *list, field + ".itemsPricent", "is " + std::to_string(item.itemsPricent),
                "a price from 0 to " + std::to_string(kDearestPrice) + ", so that every payout fits 32 bits");
    }
}

}  // namespace lootline
