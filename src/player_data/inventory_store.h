#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/ledger.h"
#include "platform/platform.h"
#include "platform/xml.h"
#include "player_data/entry_log.h"

namespace lootline {

// The inventory file cannot be read or parsed, has no root, or an entry holds no 32-bit
// number where one belongs. The message names the file.
struct InventoryError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A new entry of the inventory file, as the new inventory entry issues it: its save id and
// its item index.
struct InventoryDrop {
    std::int32_t id = 0;
    std::int32_t idItems = 0;
};

// The player's items, kept in one XML file of `InventoryDrop` entries under `root` in the data
// folder, with its kept versions beside it. Every operation looks at the file first, and parses
// it only when it changed since the store last read or wrote it; every change replaces it
// whole. One store serves the whole game: `Of` the platform.
class InventoryStore {
public:
    static constexpr std::string_view kFileName = "Date.xml";

    // The store of the game on this platform, made at its first use.
    static InventoryStore& Of(Platform& platform);
    // The file in a data folder, for the tools that work on a player's folder.
    static std::string PathIn(const std::string& dataDir) { return dataDir + "/" + std::string(kFileName); }

    // Starts the save-id counter at 1 for a player who has none yet.
    explicit InventoryStore(Platform& platform);
    InventoryStore(const InventoryStore&) = delete;
    InventoryStore& operator=(const InventoryStore&) = delete;

    const std::string& path() const { return path_; }

    void Load();
    // Appends an entry made by NewInventoryEntry. Only `InventoryDrop` entries are carried
    // over into the new file. Written to the ledger as "item put in".
    void SaveInventory(InventoryDrop drop);
    // Deletes the first entry with that save id and writes the file back, even unchanged.
    void CraftingDropDellit(std::int32_t idSaveItems);

    // Issues the next save id; the entry is not in the file until SaveInventory gets it.
    InventoryDrop NewInventoryEntry(std::int32_t idItems);
    // The save id to issue next: above the stored counter, above every id in the file, so
    // that a lost counter cannot give an id twice, and above every id a pending action holds
    // for an item it is still to put in. Loads the file; throws when it cannot be read, or when
    // no 32-bit id is left.
    std::int32_t NextSaveId();
    // Loads; whether an entry has that save id.
    bool Holds(std::int32_t idSaveItems);
    // Takes out the entries of `spend` and puts in those of `grant` that are not there yet,
    // in one write, and writes nothing when the file already agrees: so it can be repeated
    // after a stop. Save id 0 stands for no entry.
    void Apply(const std::vector<LedgerItem>& spend, const std::vector<LedgerItem>& grant);

    // Removes from the kept root the first entry with that save id; false when none has it.
    bool RemoveEntry(std::int32_t idSaveItems);
    // As RemoveEntry for each of `ids` in turn, in one pass over the kept root; how many
    // entries left it.
    std::size_t RemoveEntries(std::span<const std::int32_t> ids);
    // Replaces the file with the kept root as it stands, everything on it included. The
    // entries RemoveEntry took out since the last load are written to the ledger as "item
    // taken out".
    void WriteBack();

    // Loads, then calls `visit` for each entry in file order that carries both numbers; one
    // that does not is passed over (Load has told the player). `visit` must leave the inventory
    // alone.
    void ScanEntries(const std::function<void(std::int32_t idSaveItems, std::int32_t idItems)>& visit);

    // Brings a file read whole in line with the ledger, which is ahead of it when an older file
    // came back (a power cut after a write whose folder sync failed): entries the ledger granted
    // and did not spend come back with their save ids, entries it spent leave, entries it never
    // heard of stay. Writes no row: the rows say so already. Returns how many came back and how
    // many left; nothing is done to a file that cannot be read whole.
    std::pair<std::size_t, std::size_t> KeepInLineWithTheLedger();

    // After the game went back to a kept copy of its store, whose ledger is older than the
    // file: the file, read whole, is what the player holds, and one row says what it holds beyond
    // what the copy's rows leave them. Nothing is written when they agree, or when the file is
    // missing or cannot be read whole (then the ordinary rules of a file behind the ledger, or of
    // an unreadable one, apply). Returns whether a row was written.
    bool ExplainTheFileToTheLedger();

    // A player whose balance and items came before the ledger gets one row that opens it
    // with what they own, so that every later row has something to start from.
    void OpenTheLedger();

    // The document of the last parse, its element the kept root; none before the file was
    // first read, after a read failed, and when the document element is not `root`. Changed
    // only through RemoveEntry and Apply: a Load that finds the file as it was read keeps it.
    const std::optional<XmlDocument>& globalRoot() const { return globalRoot_; }
    // Moves on whenever the kept root may have changed: a list built from the entries at one
    // count still equals the file while a Load leaves the count as it was.
    std::uint64_t changes() const { return changes_; }
    // What the store's own changes did to the entries after change count `since`, oldest first;
    // none when a change since is not told by them (the file read anew, reordered, replaced).
    std::optional<std::span<const EntryLog::Change>> ChangesAfter(std::uint64_t since) const {
        return log_.After(since);
    }

private:
    // The kept root, to be changed: the change count moves on, and a list built from the
    // entries before it reads them again.
    XmlDocument& Kept();
    // The same for a change whose every entry taken out or put in the caller records (Recorded),
    // which a list then follows; while an entry is not read whole the list reads them all.
    XmlDocument& KeptToRecord();
    void Recorded(bool added, const LedgerItem& entry);
    // A kept root of its own in place of the last: a list reads its entries whole.
    void Replace(XmlDocument document);
    // Whether the kept root has an entry with that save id; none is read again.
    bool KeptHolds(std::int32_t idSaveItems) const;
    // Which of `ids` the kept root has, in one pass.
    std::unordered_set<std::int32_t> KeptAmong(std::span<const std::int32_t> ids) const;
    // Replaces the file with a plain root of `entries`, after the kept root's entries when
    // `afterKept`; the kept root becomes what the file holds.
    void Append(bool afterKept, const std::vector<LedgerItem>& entries);
    // A ledger row for a change made outside PendingActions, at the balance as it stands.
    void Record(std::string action, std::vector<LedgerItem> spent, std::vector<LedgerItem> granted);
    // Replaces the file with the kept root; the one replaced is kept as a version when it was
    // read whole.
    void ReplaceWithKept();
    // Offers the newest good version when there is one, else says the file is unreadable.
    void SayUnreadable(const std::string& reason);

    Platform& platform_;
    std::string path_;
    std::optional<XmlDocument> globalRoot_;
    // Whether the last Load read the file whole (InventoryBackups).
    bool readWhole_ = false;
    // The text the kept root was read from or written as, while the root is still all that
    // text says, and the file's version then when the files could vouch for one; none after any
    // change not yet written. Whole, always.
    struct Held {
        std::string text;
        std::optional<FileVersion> version;
    };
    std::optional<Held> readFrom_;
    // Taken out of the kept root since it was loaded, not yet written.
    std::vector<LedgerItem> takenOut_;
    // Set while PendingActions changes the file: its own row says what changed.
    bool journalled_ = false;
    std::uint64_t changes_ = 0;
    EntryLog log_;
};

}  // namespace lootline
