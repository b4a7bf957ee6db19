#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/files.h"
#include "platform/ledger.h"

namespace lootline::engine {

class SqlitePreferenceStore;

// The good copies of the preference store kept beside it: "prefs.sqlite3.1" the newest, up to
// "prefs.sqlite3.3". Each is written aside, checked and synced before it takes its name, so a
// stop at any moment leaves only whole, checked copies under those names.
class StoreCopies {
public:
    static constexpr int kCopies = 3;

    // `files` writes the mark that a going back takes effect.
    StoreCopies(std::string dataDir, Files& files) : dataDir_(std::move(dataDir)), files_(files) {}

    // A copy of `store` as the newest, the oldest given up; none of a store with no row yet
    // (a fresh player has nothing to go back to), and none while `ledger` has an action
    // begun and not finished, since a copy is gone back to with the inventory file as it is
    // then, and such an action's changes to the file would be done twice or not at all. True
    // when a copy was made; throws std::runtime_error, the copies as they were, when it cannot.
    bool Keep(const SqlitePreferenceStore& store, Ledger& ledger) const;

    struct Copy {
        std::string path;
        std::optional<std::int64_t> time;  // when it was written, in seconds since 1970
    };
    // The newest copy that SQLite reads as sound and that holds the game's preferences.
    std::optional<Copy> NewestGood() const;

    // Puts `copy` (the copy as the game has changed it, held in memory) in place of the
    // damaged store, which is kept as the first free "prefs.sqlite3.damaged-N" with its log;
    // returns that name. One change: a stop at any moment leaves the damaged store in place or,
    // once FinishGoingBack has run (every start runs it), the copy.
    std::string GoBack(const SqlitePreferenceStore& copy) const;
    // Ends a GoBack that a stop cut short, before anything opens the store: true when it did.
    bool FinishGoingBack() const;

    std::string CopyPath(int n) const;

private:
    std::string Store() const;
    void SyncFolder() const;

    std::string dataDir_;
    Files& files_;
};

}  // namespace lootline::engine
