#include "player_data/entry_log.h"

#include <algorithm>

namespace lootline {

void EntryLog::Lost(std::uint64_t at) {
    knownAfter_ = at;
    changes_.clear();
}

void EntryLog::Removed(std::uint64_t at, const LedgerItem& entry) { Record({at, false, entry}); }

void EntryLog::Added(std::uint64_t at, const LedgerItem& entry) { Record({at, true, entry}); }

void EntryLog::Record(const Change& change) {
    if (changes_.size() == kMostHeld) {
        // The older half goes, every record of a count with it, so that what is known after the
        // first count kept is all there.
        auto cut = changes_.begin() + static_cast<std::ptrdiff_t>(kMostHeld / 2);
        const std::uint64_t last = (cut - 1)->at;
        cut = std::find_if(cut, changes_.end(), [&](const Change& c) { return c.at != last; });
        knownAfter_ = last;
        changes_.erase(changes_.begin(), cut);
    }
    changes_.push_back(change);
}

std::optional<std::span<const EntryLog::Change>> EntryLog::After(std::uint64_t since) const {
    if (since < knownAfter_) return std::nullopt;
    const auto first = std::upper_bound(changes_.begin(), changes_.end(), since,
                                        [](std::uint64_t count, const Change& c) { return count < c.at; });
    const auto skipped = static_cast<std::size_t>(first - changes_.begin());
    return std::span<const Change>(changes_.data() + skipped, changes_.size() - skipped);
}

}  // namespace lootline
