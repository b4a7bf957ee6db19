#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/ledger.h"
#include "platform/platform.h"

namespace lootline {

// A case's share of the album: how many of its different items the player has ever had.
struct Completion {
    std::int32_t won = 0;
    std::int32_t total = 0;
    bool Complete() const { return total > 0 && won == total; }
};

// What the player has collected. An item counts as won once any ledger row gave it (a case's
// draw, a contract, a craft, the items a save opened its ledger with), so one sold since still
// counts; and an item the inventory holds counts whatever the ledger says.
class Collection {
public:
    Collection(const std::vector<LedgerRow>& rows, const std::vector<std::int32_t>& heldItems);
    // From the game's ledger and inventory file.
    static Collection Read(Platform& platform);

    bool Won(std::int32_t idItems) const { return won_.contains(idItems); }
    // How many copies the inventory holds now.
    std::int32_t Held(std::int32_t idItems) const;
    // Over the different items of `items`; an item listed twice counts once.
    Completion CompletionOf(const std::vector<std::int32_t>& items) const;

private:
    std::unordered_set<std::int32_t> won_;
    std::unordered_map<std::int32_t, std::int32_t> held_;
};

// The different items of a case's list, in the list's order.
std::vector<std::int32_t> DistinctItems(const std::vector<std::int32_t>& items);

}  // namespace lootline
