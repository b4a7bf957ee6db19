#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lootline {

// The newest good copy of a damaged preference store, as the game starts on it.
struct StoreCopy {
    std::optional<std::int64_t> time;  // when it was made, in seconds since 1970
};

// Going back to a kept copy of the preference store (the preferences and the ledger) when the
// store is found damaged at start. Until the player goes on from it, the game plays on the copy
// held apart: nothing it stores reaches the player's folder, and the damaged store is left as
// it is.
class StoreRecovery {
public:
    virtual ~StoreRecovery() = default;

    // The copy the game plays on, not yet in place of the damaged store; none on a start whose
    // store was sound, and once Adopt has put it in place.
    virtual std::optional<StoreCopy> Offered() = 0;

    // Puts the copy, with all the game stored on it since the start, in place of the damaged
    // store, which is kept under a new name in the same folder; returns that name. From here the
    // game's stores are the player's again. Throws std::runtime_error, the damaged store still
    // in its place, when it cannot.
    virtual std::string Adopt() = 0;
};

}  // namespace lootline
