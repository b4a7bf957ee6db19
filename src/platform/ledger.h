#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lootline {

// What a ledger row or a pending action did. Players' ledgers keep each by its stored name, so
// a stored name never changes: a new action takes a new name. Rows and pending actions hold the
// stored name itself, so that one this game does not know (a later version's) is kept as it is.
enum class LedgerAction : std::uint8_t {
    StartingCoins,            // the starting balance of a fresh install
    NegativeBalanceReplaced,  // a negative balance found at start, replaced by the starting one
    OpeningBalance,           // the balance and items that a save had when its ledger began
    CoinsAdded,               // coins given by a tool or a test
    CoinsTaken,
    CaseBought,
    CaseReturned,  // a case paid for and not drawn: its price comes back
    ItemWon,
    Kept,  // a won item put in the inventory
    Sold,  // a won item sold at once, or an owned one sold from the inventory
    Contract,
    Crafted,
    CraftFailed,
    BetReturned,  // a roulette stake given back before its spin
    SpinWon,
    SpinLost,
    PromoCode,       // a promo code's reward, its mark written with it
    AdvertReward,    // a rewarded advert watched to the end
    Imported,        // what an imported save brought beyond what its own rows explain
    ImportFinished,  // an import that a stop cut short after it took effect, finished at start
    ImportGivenUp,   // an import that a stop cut short before it took effect, given up at start
    // Many owned items sold at once, one "sold" row each when it is finished.
    QuickSale,
    // The game went back to a kept copy of its damaged store: the inventory file, not damaged,
    // is what the player holds, beyond what the copy's rows explain; the coins are the copy's.
    StoreCopy,
};

// The stored names, in the order of LedgerAction.
inline constexpr std::array<std::string_view, 23> kLedgerActionNames{
    "starting coins",
    "negative balance replaced",
    "opening balance",
    "coins added",
    "coins taken",
    "case bought",
    "case returned",
    "item won",
    "kept",
    "sold",
    "contract",
    "crafted",
    "craft failed",
    "bet returned",
    "spin won",
    "spin lost",
    "promo code",
    "advert reward",
    "imported",
    "import finished",
    "import given up",
    "quick sale",
    "back to a store copy",
};
static_assert(kLedgerActionNames.size() == static_cast<std::size_t>(LedgerAction::StoreCopy) + 1);

// The name the ledger stores for the action.
inline std::string StoredName(LedgerAction action) {
    return std::string(kLedgerActionNames[static_cast<std::size_t>(action)]);
}

// The action that a stored name stands for; none for a name this game does not write.
inline std::optional<LedgerAction> ActionNamed(std::string_view stored) {
    for (std::size_t i = 0; i < kLedgerActionNames.size(); ++i) {
        if (kLedgerActionNames[i] == stored) return static_cast<LedgerAction>(i);
    }
    return std::nullopt;
}

// An item that an action gives or takes. A won item that is sold at once was never in the
// inventory and has no save id (0).
struct LedgerItem {
    std::int32_t idSaveItems = 0;
    std::int32_t idItems = 0;
    bool operator==(const LedgerItem&) const = default;
};

// One change of the balance or the inventory, as the ledger keeps it for good.
struct LedgerRow {
    std::int64_t time = 0;    // seconds since 1970; the ledger sets it when the row is written
    std::string action = {};  // the StoredName of a LedgerAction
    std::int32_t coinsBefore = 0;
    std::int32_t coinsAfter = 0;
    std::vector<LedgerItem> spent = {};    // left the inventory (or, without a save id, were sold at once)
    std::vector<LedgerItem> granted = {};  // joined the inventory (or, without a save id, were won)
    // What the action was about, where the coins and items do not say: the case a case was
    // bought from or an item won from, by its English name. Empty for the rest.
    std::string subject = {};
    bool operator==(const LedgerRow&) const = default;
};

// An action begun and not finished: what it still has to do to the inventory file, and what
// finishing it adds to the balance. It is written in the same transaction as the coins that
// began it, so a stop at any moment leaves either nothing begun or this to finish.
struct PendingAction {
    std::int64_t id = 0;                 // given by the ledger when the action is first written
    std::string action = {};             // the StoredName of the ledger row's action when it is finished
    std::int32_t coins = 0;              // added to the balance when it is finished; may be negative
    std::vector<LedgerItem> spend = {};  // entries to take out of the inventory file, by save id
    // Entries to put in it; one without a save id gets the next one when it is finished.
    std::vector<LedgerItem> grant = {};
    bool operator==(const PendingAction&) const = default;
};

// What one transaction writes: all of it, or, after a failure or a stop, none of it.
struct LedgerWrite {
    // Integer preferences written with it ("Coins", "id"), as PreferenceStore::SetInt would.
    std::vector<std::pair<std::string, std::int32_t>> ints;
    std::vector<LedgerRow> rows;
    // Written as a new pending action when its id is 0, else over the pending one with that id.
    std::optional<PendingAction> begin;
    std::int64_t finish = 0;  // the pending action that this write closes; 0 for none
    // String preferences written with it (a promo code's mark), as PreferenceStore::SetString would.
    std::vector<std::pair<std::string, std::string>> strings = {};
    // Made durable by the next durable write (or a checkpoint, or the game's closing) instead of
    // before it returns: for the write that closes a pending action once the inventory file holds
    // its change. Every reader sees it at once, and a stop of the process keeps it; only a power
    // cut can take it back, and then the action is found pending at the next start and finished
    // again by looking at the file, which already agrees. A later durable write can never stand
    // without it, so at most the newest write is ever lost.
    bool durableLater = false;
};

// The player's ledger of every change of coins and items, and the journal of actions begun
// and not yet finished, kept beside the preferences so that a balance and what explains it
// change together.
class Ledger {
public:
    virtual ~Ledger() = default;

    // Writes everything or nothing, durable before it returns (unless `durableLater`); throws
    // std::runtime_error on failure. Returns the id of `begin` when there is one, else 0.
    virtual std::int64_t Write(const LedgerWrite& write) = 0;

    // The actions begun and not finished, oldest first.
    virtual std::vector<PendingAction> Pending() = 0;

    // Every row, oldest first.
    virtual std::vector<LedgerRow> Rows() = 0;
    // How many rows there are.
    virtual std::int64_t RowCount() = 0;
};

}  // namespace lootline
