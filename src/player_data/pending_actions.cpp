#include "player_data/pending_actions.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "game_common/scene_lookup.h"
#include "platform/log.h"
#include "player_data/coins.h"
#include "player_data/inventory.h"
#include "shell/notice.h"

namespace lootline {
namespace {

LedgerWrite Writing(std::optional<LedgerRow> row) {
    LedgerWrite write;
    if (row) write.rows.push_back(std::move(*row));
    return write;
}

// A no-break space keeps the amount and its letter on one line of the notice.
std::string Amount(std::int32_t amount) {
    return (amount > 0 ? "+" : "") + std::to_string(amount) + "\u00A0p";
}

}  // namespace

std::int64_t PendingActions::Begin(PendingAction plan, std::int64_t amountNow,
                                   std::optional<LedgerRow> rowNow) {
    plan.id = 0;
    LedgerWrite write = Writing(std::move(rowNow));
    write.begin = std::move(plan);
    return WellKnown<Coins>(platform_, "Camera").Commit(amountNow, std::move(write));
}

void PendingActions::Change(const PendingAction& plan, std::optional<LedgerRow> row) {
    // An id of 0 would begin a new action, one that nothing paid for.
    if (plan.id == 0)
        throw std::logic_error("there is no begun action to change into \"" + plan.action + "\"");
    LedgerWrite write = Writing(std::move(row));
    write.begin = plan;
    WellKnown<Coins>(platform_, "Camera").Commit(0, std::move(write));
}

std::optional<PendingAction> PendingActions::Find(std::int64_t id) {
    for (PendingAction& action : platform_.ledger.Pending()) {
        if (action.id == id) return std::move(action);
    }
    return std::nullopt;
}

void PendingActions::Finish(std::int64_t id) {
    std::optional<PendingAction> action = Find(id);
    if (!action) return;
    Inventory& inventory = WellKnown<Inventory>(platform_, "Camera");
    // The save ids go into the journal before the file, so that a stop after the write finds
    // the same ids there and does not add the items again.
    if (std::any_of(action->grant.begin(), action->grant.end(),
                    [](const LedgerItem& g) { return g.idSaveItems == 0; })) {
        std::int32_t next = inventory.NextSaveId();
        LedgerWrite ids;
        for (LedgerItem& g : action->grant) {
            if (g.idSaveItems != 0) continue;
            ids.ints = {{"id", next}};
            g.idSaveItems = next++;
        }
        ids.begin = *action;
        platform_.ledger.Write(ids);
    }
    inventory.Apply(action->spend, action->grant);
    LedgerWrite finish = Writing(Coins::Row(action->action, action->spend, action->grant));
    finish.finish = id;
    WellKnown<Coins>(platform_, "Camera").Commit(action->coins, std::move(finish));
}

bool PendingActions::FinishSpending(std::int32_t idSaveItems) {
    bool any = false;
    for (const PendingAction& action : platform_.ledger.Pending()) {
        const auto spends = [&](const LedgerItem& item) { return item.idSaveItems == idSaveItems; };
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
            Notice::Post(platform_, ru, en);
        } catch (const std::exception& e) {
            platform_.log.Error(
                "an action left unfinished (\"" + action.action +
                "\") cannot be finished yet; it is kept and tried again at the next start: " + e.what());
            Notice::Post(platform_,
                         "Последнее действие не удалось завершить. Оно сохранено и будет завершено при "
                         "следующем запуске.",
                         "Your last action could not be finished yet. It is kept and will be finished at the "
                         "next start.");
        }
    }
}

std::pair<std::string, std::string> PendingActions::FinishedNotice(const PendingAction& action) {
    if (action.action == "case returned")
        return {"Ваш последний кейс возвращён: " + Amount(action.coins),
                "Your last case was returned: " + Amount(action.coins)};
    if (action.action == "kept")
        return {"Предмет, выигранный в прошлый раз, добавлен в инвентарь.",
                "The item you won last time was put in your inventory."};
    if (action.action == "sold")
        return {"Ваша последняя продажа завершена: " + Amount(action.coins),
                "Your last sale was finished: " + Amount(action.coins)};
    const std::string paid = action.coins != 0 ? ": " + Amount(action.coins) : ".";
    return {"Ваше последнее действие завершено" + paid, "Your last action was finished" + paid};
}

}  // namespace lootline
