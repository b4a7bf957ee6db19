#pragma once

struct sqlite3;

namespace lootline::engine {

// Makes what the store has committed durable where SQLite does not sync it itself. The
// browser's SQLite never syncs: a sync there waits until IndexedDB holds the data folder, and
// SQLite is built so that it is never paused inside. So the stores call this after each
// statement or transaction that wrote, and after opening (which may replay a log), before the
// game's call returns: it syncs the database file, which writes the whole folder through to
// IndexedDB in one transaction, a snapshot between two statements. On the desktop SQLite
// syncs at each commit, and this does nothing; a store in memory has nothing to keep. Throws
// std::runtime_error naming the file when the sync fails (the write stays in the store, and
// the next sync that succeeds carries it along).
void SyncStore(sqlite3* db);

}  // namespace lootline::engine
