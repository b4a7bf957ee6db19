#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/ledger.h"
#include "platform/platform.h"

namespace lootline {

// Changes of the coins and the inventory together, made so that a stop at any moment leaves
// them whole. An action is first written to the ledger's journal, in the same transaction as
// the coins that begin it (a case's price); the inventory file is then changed by save id, a
// step that is safe to repeat; last, the coins that finish it are added with its ledger row,
// which closes it. Whatever a stop leaves pending is finished at the next start, so every
// action goes forward once begun: a case paid for and not yet drawn finishes by returning its
// price, a won item not yet sold by being kept, a stake whose wheel had not settled by coming
// back.
class PendingActions {
public:
    explicit PendingActions(Platform& platform) : platform_(platform) {}

    // Begins `plan`, adding `amountNow` coins with `rowNow` in the same transaction. Returns
    // the action's id. Throws LockedItemError, writing nothing, when it spends a locked item.
    std::int64_t Begin(PendingAction plan, std::int64_t amountNow = 0, std::optional<LedgerRow> rowNow = {});
    // Begins `plan` and finishes it at once: a trade that nothing can change between.
    void Run(PendingAction plan);
    // Puts `plan` in place of the pending action with its id, with `row` (if any) in the same
    // transaction. Throws when that action is finished already.
    void Change(const PendingAction& plan, std::optional<LedgerRow> row = {});
    // The pending action with that id; none once it is finished.
    std::optional<PendingAction> Find(std::int64_t id);

    // Brings the inventory file in line with the action (a grant without a save id gets one
    // first, stored with the counter), then adds its coins and writes its row, closing it; that
    // write is made durable by the next one (LedgerWrite::durableLater). Does nothing for an
    // action finished already. A failure leaves it pending, for a later call or the next start.
    void Finish(std::int64_t id);
    // Takes the items the pending action spends out of the inventory file now and leaves it
    // pending: a stake in play until its outcome is known and `Change`d in. Safe to repeat.
    void TakeOut(std::int64_t id);
    // Finishes the pending actions that spend this save id; true when there were any.
    bool FinishSpending(std::int32_t idSaveItems);
    // The same for any of these save ids, reading the journal once.
    bool FinishSpending(std::span<const std::int32_t> ids);
    // Finishes what a stop left behind, oldest first, and says so on the notice. One that
    // fails stays pending and is said to be so.
    void FinishLeftovers();

    // What the player reads about an action that was finished at start: Russian, then English.
    static std::pair<std::string, std::string> FinishedNotice(const PendingAction& action);

private:
    // The coins and the rows that close a quick sale, one "sold" row an item.
    void FinishQuickSale(const PendingAction& action);

    Platform& platform_;
};

}  // namespace lootline
