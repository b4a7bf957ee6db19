/*
 * Runs one case opening from payment to the sale or keeping of the item. simulateCases takes the
 * price, opens a pending action and fills the strip; when the strip comes to rest, Win turns that
 * action from returning the price into granting the item; EndDraw then closes it. The calls are
 * tied together by drawAction, the id of the pending action, and by open, which tells the strip to
 * run. Each step writes its pending action before it changes the panel, so a failed write leaves
 * the step to be tried again.
 */
#include "case_opening/open_case.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "case_opening/rarity_odds.h"
#include "case_opening/win_view.h"
#include "game_common/children.h"
#include "game_common/content_height.h"
#include "game_common/language_rule.h"
#include "game_common/sale_text.h"
#include "game_common/scene_lookup.h"
#include "game_common/toast_board.h"
#include "game_common/well_known.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/widgets.h"
#include "player_data/coins.h"
#include "player_data/drop.h"
#include "player_data/inventory_store.h"
#include "player_data/item_toast.h"
#include "player_data/items.h"
#include "player_data/pending_actions.h"

namespace lootline {
namespace {

constexpr int kStripLength = 70;
constexpr float kClearedContentHeight = 10;
// The win view's entries that take the place of the normal view's first ones.
constexpr std::size_t kViewsGivingWay = 3;
// A win worth more than this many case prices asks before it is sold.
constexpr std::int64_t kAskAbovePrices = 10;

// The pools in the order of the odds table.
constexpr std::array<std::vector<std::int32_t> OpenCase::*, kRarityCount> kPools{
    &OpenCase::idItemsBlue, &OpenCase::idItemsVioletBlue, &OpenCase::idItemsPurple, &OpenCase::idItemsRed,
    &OpenCase::idItemsAmber};

}  // namespace

// With the price back at 0 the balance check in simulateCases would pass, so it is the emptied
// pools that stop an opening until another case is loaded.
void OpenCase::OnDisable() {
    for (const auto pool : kPools) (this->*pool).clear();
    pricentCase = 0;
    nameCase.clear();
    Object& content = ChildAt(gameObject(), "ContentCase/Viewport/Content");
    DestroyChildren(platform().scene, content);
    SetContentHeight(content, kClearedContentHeight);
    Required(noBalans, "OpenCase.noBalans").SetActive(false);
}

// A balance equal to the price is enough: 500 coins open a case of 500, 499 show noBalans. Both
// refusals return before anything is written or shown as a draw.
void OpenCase::simulateCases() {
    Coins& coins = OnCamera<Coins>(platform());
    if (coins.CoinsLoad() < pricentCase) {
        Required(noBalans, "OpenCase.noBalans").SetActive(true);
        return;
    }
    // Every roll may pick any rarity, so a case that lacks one must be refused before it is paid.
    if (const std::string empty = EmptyPools(); !empty.empty()) {
        platform().log.Error("case \"" + ComponentOn<Text>(ChildAt(gameObject(), "Case/NameCase")).text +
                             "\" lists no " + empty + " item; it is not opened and nothing is paid");
        return;
    }
    // Looked up before paying, so that a broken scene costs the player nothing.
    Object& strip = Required(sp, "OpenCase.sp");
    Object& lenta = ChildAt(strip, "Lenta");
    Object& opener = Required(caseOpner, "OpenCase.caseOpner");
    const Object& templ = Required(templateDrop, "OpenCase.templateDrop");
    const Items& catalogue = FindCatalogue(platform());

    // Paid and journalled together: a stop before the item is won returns the price.
    LedgerRow bought = Coins::Row(StoredName(LedgerAction::CaseBought));
    bought.subject = nameCase;
    // The action stored here is what a stop would carry out, the return of the price; the negative
    // amount is the payment itself. The id that comes back is what Win and EndDraw use to find
    // this draw.
    drawAction = PendingActions(platform())
                     .Begin({.action = StoredName(LedgerAction::CaseReturned), .coins = pricentCase},
                            -std::int64_t{pricentCase}, std::move(bought));
    open = true;
    // Showing the strip resets nothing but counts the opening, so it comes after the payment; an
    // opening refused above is never counted.
    strip.SetActive(true);
    opener.SetActive(false);
    BttnActive(false);
    FillStrip(templ, catalogue, lenta);
}

void OpenCase::Win(Object& y) {
    // From here a stop keeps the item. Should this write fail, the strip stays stopped and
    // tries again the next frame, and the draw is never shown won while the price would be
    // the thing returned.
    const std::int32_t idItems = ComponentOn<Drop>(y).idItems;
    LedgerRow won = Coins::Row(StoredName(LedgerAction::ItemWon), {}, {{0, idItems}});
    won.subject = nameCase;
    PendingActions(platform())
        .Change({.id = drawAction, .action = StoredName(LedgerAction::Kept), .grant = {{0, idItems}}},
                std::move(won));
    winObject = y.ref();
    // Cleared only once the change above has been written: the strip calls Win again each frame
    // while this is true, and stops as soon as it is false.
    open = false;
    for (std::size_t i = 0; i < std::min(kViewsGivingWay, contentObj.size()); ++i) {
        Required(contentObj[i], "OpenCase.contentObj").SetActive(false);
    }
    for (const ObjectRef& entry : winObj) Required(entry, "OpenCase.winObj").SetActive(true);
    ComponentOn<Image>(ChildAt(Required(winObj.at(0), "OpenCase.winObj"), "Viewport/Content/Drop/Drop"))
        .sprite = ComponentOn<Image>(y).sprite;
    ComponentOn<Text>(ChildAt(Required(winObj.at(2), "OpenCase.winObj"), "Text")).text =
        SaleText(platform().prefs, SalePrice(y));
    if (WinView* view = Required(winObj.at(0), "OpenCase.winObj").GetComponent<WinView>())
        view->Show(FindCatalogue(platform()).At(idItems));
}

// Reads the item from the pending action, not from the strip. Without a confirmation window, or
// with no granted item pending, it answers false and the caller goes straight on to EndDraw.
bool OpenCase::AsksFirst() {
    Object* confirm = sellConfirm.get();
    const std::optional<PendingAction> draw = PendingActions(platform()).Find(drawAction);
    if (!confirm || !draw || draw->grant.empty()) return false;
    const ItemsParanetrs& won = FindCatalogue(platform()).At(draw->grant.front().idItems);
    // For a case of 100 coins, an item of 1000 sells at once and one of 1001 asks. The product is
    // taken in 64 bits so a high case price cannot overflow. The colour test relies on the
    // rarities being declared from common to rare, so it takes in Red and Amber.
    const bool dear = won.itemsPricent > kAskAbovePrices * std::int64_t{pricentCase} ||
                      won.color >= ItemsParanetrs::ComponentType::Red;
    if (!dear) return false;
    const std::string price = PriceText(won.itemsPricent);
    ComponentOn<Text>(ChildAt(*confirm, "Panel/Text")).text =
        IsRussian(platform().prefs) ? "Продать «" + ItemName(won, true) + "» за " + price + "?"
                                    : "Sell " + ItemName(won, false) + " for " + price + "?";
    return true;
}

void OpenCase::SellEndSaveDrop(bool sellLeave) {
    // Nothing is settled while the question is up: the draw stays pending until ConfirmSale, or a
    // call with false, ends it.
    if (sellLeave && AsksFirst()) return Required(sellConfirm, "OpenCase.sellConfirm").SetActive(true);
    EndDraw(sellLeave);
}

void OpenCase::ConfirmSale() { EndDraw(true); }

void OpenCase::EndDraw(bool sellLeave) {
    // A second tap, or one after a failed write that got through after all, finds the draw
    // done and only puts the panel back.
    PendingActions actions(platform());
    if (const std::optional<PendingAction> draw = actions.Find(drawAction); draw && !draw->grant.empty()) {
        const std::int32_t idItems = draw->grant.front().idItems;
        // If an earlier keep already put the item in the inventory file, a request to sell
        // finishes the keep instead; otherwise the player would have both the item and its price.
        if (sellLeave && !KeepReachedTheFile(*draw)) {
            LedgerWrite sale;
            sale.rows.push_back(Coins::Row(StoredName(LedgerAction::Sold), {{0, idItems}}));
            // The sold row, the price and the end of the pending action go into one Commit, so the
            // draw is not left pending beside a completed sale.
            sale.finish = drawAction;
            const std::int32_t price = SalePrice(Won());
            OnCamera<Coins>(platform()).Commit(price, std::move(sale));
            ToastBoard::PostPaid(platform(), price);
        } else {
            // Set before Finish, so that if the write throws, the next tap knows to look for the
            // item in the file.
            keepTried_ = true;
            actions.Finish(drawAction);
            ToastItem(platform(), "Забрано: ", "Kept: ", FindCatalogue(platform()).At(idItems));
        }
    }
    // Reached only when the writes above did not throw; after a failure the id is still here for
    // another try.
    drawAction = 0;
    keepTried_ = false;
    for (const ObjectRef& entry : contentObj) Required(entry, "OpenCase.contentObj").SetActive(true);
    for (const ObjectRef& entry : winObj) Required(entry, "OpenCase.winObj").SetActive(false);
    Required(caseOpner, "OpenCase.caseOpner").SetActive(true);
    // Hidden after the sale, because ScrollScript destroys the strip's items when it is disabled
    // and SalePrice reads the won one.
    Required(sp, "OpenCase.sp").SetActive(false);
    if (Object* confirm = sellConfirm.get()) confirm->SetActive(false);
    BttnActive(true);
}

std::vector<std::int32_t>* OpenCase::PoolOf(std::string_view rarityName) {
    for (std::size_t i = 0; i < kRarityCount; ++i) {
        if (kRarityOdds[i].name == rarityName) return &(this->*kPools[i]);
    }
    return nullptr;
}

// A roll of 600 is above Blue's last roll of 550 and within VioletBlue's 750, so it picks from
// idItemsVioletBlue. The upper bound of IntRange is excluded, so a pool of 4 gives positions 0 to
// 3. An id listed twice in a pool is drawn twice as often.
std::int32_t OpenCase::DrawItem() {
    const std::int32_t r = platform().random.IntRange(0, kRolls);
    const std::vector<std::int32_t>& pool = this->*kPools[RarityOfRoll(r)];
    const std::int32_t k = platform().random.IntRange(0, static_cast<std::int32_t>(pool.size()));
    return pool.at(static_cast<std::size_t>(k));
}

void OpenCase::BttnActive(bool x) {
    for (std::size_t i = 1; i < contentObj.size(); ++i) {
        ComponentOn<Button>(Required(contentObj[i], "OpenCase.contentObj")).interactable = x;
    }
}

// Every position is drawn on its own and none is marked as the winner; the item is settled by
// where the strip stops, and Win reads its id from the Drop set here.
void OpenCase::FillStrip(const Object& templ, const Items& catalogue, Object& lenta) {
    for (int i = 0; i < kStripLength; ++i) {
        const std::int32_t idx = DrawItem();
        Object& item = platform().scene.Instantiate(templ, lenta);
        ComponentOn<Image>(item).sprite = catalogue.At(idx).items;
        ComponentOn<Drop>(item).idItems = idx;
        // The number keeps neighbours apart even when they are the same item: ScrollScript
        // compares names to tell when a new one has come under the pointer.
        item.SetName(templ.name() + std::to_string(i));
    }
}

std::string OpenCase::EmptyPools() {
    std::string names;
    for (std::size_t i = 0; i < kRarityCount; ++i) {
        if (!(this->*kPools[i]).empty()) continue;
        if (!names.empty()) names += ", ";
        names += kRarityOdds[i].name;
    }
    return names;
}

bool OpenCase::KeepReachedTheFile(const PendingAction& draw) {
    // A save id of 0 gives nothing to look for, and without a tried keep the file need not be
    // read.
    if (!keepTried_ || draw.grant.empty() || draw.grant.front().idSaveItems == 0) return false;
    try {
        return InventoryStore::Of(platform()).Holds(draw.grant.front().idSaveItems);
    } catch (const InventoryError&) {
        // The store writes whole files: one that cannot be read is not one the keep wrote.
        return false;
    }
}

Object& OpenCase::Won() { return Required(winObject, "OpenCase.winObject"); }

// Both the sale text in Win and the payment in EndDraw take their price from here, so the player
// is paid what was shown.
std::int32_t OpenCase::SalePrice(const Object& item) {
    return FindCatalogue(platform()).At(ComponentOn<Drop>(item).idItems).itemsPricent;
}

}  // namespace lootline
