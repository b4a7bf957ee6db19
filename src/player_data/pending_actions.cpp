#include "player_data/pending_actions.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "game_common/notice_board.h"
#include "game_common/scene_lookup.h"
#include "game_common/well_known.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "player_data/coins.h"
#include "player_data/inventory_store.h"
#include "player_data/item_locks.h"
#include "player_data/items.h"

namespace lootline {
namespace {

// Without a row the write has no rows, and the caller still adds its begin or finish part.
LedgerWrite Writing(std::optional<LedgerRow> row) {
    LedgerWrite write;
    if (row) write.rows.push_back(std::move(*row));
    return write;
}

// Gives each grant of a plan about to be journalled a save id. The ids go into the journal
// before the file, so that a stop after the write finds the same ids there and does not add the
// items again; given in the write that journals the plan, they cost no transaction of their
// own. The counter is stored as the action finishes, and until then NextSaveId stays above the
// ids that pending actions hold, so a grant that never happens (a draw sold, a stake lost) uses
// up none. Returns whether any was given.
bool GiveSaveIds(InventoryStore& inventory, PendingAction& plan) {
    const auto lacking = [](const LedgerItem& g) { return g.idSaveItems == 0; };
    if (std::none_of(plan.grant.begin(), plan.grant.end(), lacking)) return false;
    std::int32_t next = inventory.NextSaveId();
    for (LedgerItem& g : plan.grant) {
        if (lacking(g)) g.idSaveItems = next++;
    }
    return true;
}

// The counter, stored with the write that finishes an action: the highest save id it put in.
void CountSaveIds(PreferenceStore& prefs, const PendingAction& action, LedgerWrite& write) {
    const std::int32_t stored = prefs.GetInt("id");
    std::int32_t counter = stored;
    for (const LedgerItem& g : action.grant) counter = std::max(counter, g.idSaveItems);
    if (counter != stored) write.ints.emplace_back("id", counter);
}

// A no-break space keeps the amount and its letter on one line of the notice.
std::string Amount(std::int32_t amount) {
    // to_string brings its own minus, so only a positive amount needs a sign added: 50 starts with
    // "+50", -50 with "-50" and 0 with "0".
    return (amount > 0 ? "+" : "") + std::to_string(amount) + "\u00A0p";
}

// What the notice says of an action finished at start, by its action; with `paid`, the coins
// it paid follow.
struct FinishedText {
    std::optional<LedgerAction> action;
    std::string_view russian, english;
    bool paid;
};

constexpr FinishedText kFinished[] = {
    {LedgerAction::CaseReturned, "Ваш последний кейс возвращён", "Your last case was returned", true},
    {LedgerAction::Kept, "Предмет, выигранный в прошлый раз, добавлен в инвентарь",
     "The item you won last time was put in your inventory", false},
    {LedgerAction::Sold, "Ваша последняя продажа завершена", "Your last sale was finished", true},
    {LedgerAction::Contract, "Ваш последний контракт завершён: полученный предмет добавлен в инвентарь",
     "Your last contract was finished: the item it gave was put in your inventory", false},
    {LedgerAction::Crafted, "Ваш последний крафт завершён: созданный предмет добавлен в инвентарь",
     "Your last craft was finished: the crafted item was put in your inventory", false},
    {LedgerAction::CraftFailed, "Ваш последний крафт не удался: один из предметов остался в инвентаре",
     "Your last craft failed: one of its items was left in your inventory", false},
    {LedgerAction::BetReturned, "Ваша последняя ставка возвращена: предмет снова в инвентаре",
     "Your last bet was returned: the item is back in your inventory", false},
    {LedgerAction::SpinWon, "Ваша последняя ставка выиграла", "Your last bet won", true},
    {LedgerAction::SpinLost, "Ваша последняя ставка проиграла", "Your last bet lost", false},
    {LedgerAction::ImportFinished,
     "Импорт, прерванный в прошлый раз, завершён: теперь ваш игрок — импортированный",
     "The import stopped last time was finished: the imported player is yours now", false},
    {LedgerAction::ImportGivenUp, "Импорт, прерванный в прошлый раз, не состоялся: ваш игрок остался прежним",
     "The import stopped last time did not take effect: your player is as it was", false},
    {LedgerAction::QuickSale, "Ваша быстрая продажа завершена, проданы все её предметы",
     "Your quick sale was finished, every item of it sold", true},
};
// Any other action, with its coins when it paid any.
constexpr FinishedText kFinishedOther = {std::nullopt, "Ваше последнее действие завершено",
                                         "Your last action was finished", false};

}  // namespace

std::int64_t PendingActions::Begin(PendingAction plan, std::int64_t amountNow,
                                   std::optional<LedgerRow> rowNow) {
    // Every sale and every stake of an owned item begins here, so a locked item is refused here
    // whatever page asked, before anything is written.
    std::vector<std::int32_t> spent;
    for (const LedgerItem& item : plan.spend) spent.push_back(item.idSaveItems);
    if (const std::optional<std::int32_t> locked = ItemLocks::Of(platform_).FirstLocked(spent)) {
        ItemLocks::SayLocked(platform_);
        throw LockedItemError("save id " + std::to_string(*locked) + " is locked; \"" + plan.action +
                              "\" was refused and nothing was spent");
    }
    plan.id = 0;
    LedgerWrite write = Writing(std::move(rowNow));
    GiveSaveIds(InventoryStore::Of(platform_), plan);
    write.begin = std::move(plan);
    return OnCamera<Coins>(platform_).Commit(amountNow, std::move(write));
}

void PendingActions::Change(const PendingAction& plan, std::optional<LedgerRow> row) {
    // An id of 0 would begin a new action, one that nothing paid for.
    if (plan.id == 0)
        throw std::logic_error("there is no begun action to change into \"" + plan.action + "\"");
    LedgerWrite write = Writing(std::move(row));
    PendingAction given = plan;
    GiveSaveIds(InventoryStore::Of(platform_), given);
    write.begin = std::move(given);
    OnCamera<Coins>(platform_).Commit(0, std::move(write));
}

void PendingActions::Run(PendingAction plan) { Finish(Begin(std::move(plan))); }

std::optional<PendingAction> PendingActions::Find(std::int64_t id) {
    for (PendingAction& action : platform_.ledger.Pending()) {
        if (action.id == id) return std::move(action);
    }
    return std::nullopt;
}

// The closing write can wait for the next durable one: the file holds the change by then, so an
// action whose closing a power cut takes back is found pending at the next start and finished by
// the same steps, Apply finding nothing left to do.
void PendingActions::Finish(std::int64_t id) {
    std::optional<PendingAction> action = Find(id);
    if (!action) return;
    InventoryStore& inventory = InventoryStore::Of(platform_);
    // Begin and Change give them; an action journalled by an older version may lack them.
    if (GiveSaveIds(inventory, *action)) {
        LedgerWrite ids;
        ids.begin = *action;
        platform_.ledger.Write(ids);
    }
    inventory.Apply(action->spend, action->grant);
    if (ActionNamed(action->action) == LedgerAction::QuickSale) {
        FinishQuickSale(*action);
        return;
    }
    LedgerWrite finish = Writing(Coins::Row(action->action, action->spend, action->grant));
    finish.finish = id;
    finish.durableLater = true;
    CountSaveIds(platform_.prefs, *action, finish);
    OnCamera<Coins>(platform_).Commit(action->coins, std::move(finish));
}

// Each item of a quick sale is a sale of its own in the ledger, at its catalogue price, so the
// statistics and the audit count it as any other; the last row takes what the prices do not
// make up of the sum the player agreed to, should the catalogue have changed since.
void PendingActions::FinishQuickSale(const PendingAction& action) {
    const Items& catalogue = FindCatalogue(platform_);
    LedgerWrite finish;
    finish.finish = action.id;
    finish.durableLater = true;
    std::vector<std::int64_t> amounts;
    std::int64_t left = action.coins;
    for (const LedgerItem& item : action.spend) {
        finish.rows.push_back(Coins::Row(StoredName(LedgerAction::Sold), {item}));
        amounts.push_back(catalogue.Holds(item.idItems) ? catalogue.At(item.idItems).itemsPricent : 0);
        left -= amounts.back();
    }
    if (!amounts.empty()) amounts.back() += left;
    OnCamera<Coins>(platform_).CommitEach(amounts, std::move(finish));
}

void PendingActions::TakeOut(std::int64_t id) {
    if (const std::optional<PendingAction> action = Find(id))
        InventoryStore::Of(platform_).Apply(action->spend, {});
}

bool PendingActions::FinishSpending(std::int32_t idSaveItems) {
    // The span views this function's own parameter, which lives until the inner call returns.
    return FinishSpending(std::span<const std::int32_t>(&idSaveItems, 1));
}

bool PendingActions::FinishSpending(std::span<const std::int32_t> ids) {
    const std::unordered_set<std::int32_t> wanted(ids.begin(), ids.end());
    bool any = false;
    for (const PendingAction& action : platform_.ledger.Pending()) {
        const auto spends = [&](const LedgerItem& item) { return wanted.contains(item.idSaveItems); };
        // The test is made per action, not per id: with ids 4 and 9 wanted, an action that spends
        // both is finished once.
        if (std::none_of(action.spend.begin(), action.spend.end(), spends)) continue;
        Finish(action.id);
        any = true;
    }
    return any;
}

void PendingActions::FinishLeftovers() {
    for (const PendingAction& action : platform_.ledger.Pending()) {
        try {
            Finish(action.id);
            const auto [ru, en] = FinishedNotice(action);
            platform_.log.Info("finished at start: " + en);
            NoticeBoard::Post(platform_, ru, en);
        } catch (const std::exception& e) {
            platform_.log.Error(
                "an action left unfinished (\"" + action.action +
                "\") cannot be finished yet; it is kept and tried again at the next start: " + e.what());
            NoticeBoard::Post(
                platform_,
                "Последнее действие не удалось завершить. Оно сохранено и будет завершено при "
                "следующем запуске.",
                "Your last action could not be finished yet. It is kept and will be finished at the "
                "next start.");
        }
    }
}

std::pair<std::string, std::string> PendingActions::FinishedNotice(const PendingAction& action) {
    const std::optional<LedgerAction> named = ActionNamed(action.action);
    const auto found = std::find_if(std::begin(kFinished), std::end(kFinished),
                                    [&](const FinishedText& f) { return named && f.action == named; });
    const FinishedText& text = found != std::end(kFinished) ? *found : kFinishedOther;
    const bool paid = found != std::end(kFinished) ? text.paid : action.coins != 0;
    const std::string end = paid ? ": " + Amount(action.coins) : ".";
    return {std::string(text.russian) + end, std::string(text.english) + end};
}

}  // namespace lootline
