/*
 * Judges whether an inventory document is whole, and rebuilds the inventory file from the newest
 * kept version that is. RestoreNewest finds that version through NewestGood, replays the ledger
 * rows over it in memory, sets the unreadable file aside and then writes the result. Nothing is
 * cached between calls, and the kept versions are only read.
 */
#include "player_data/inventory_backups.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "player_data/inventory_entry.h"

namespace lootline {

std::optional<std::size_t> EntriesIfWhole(const XmlElement& document) {
    if (document.name != "root") return std::nullopt;
    // An empty root gives 0, which still counts as whole; only nullopt means unusable.
    std::size_t entries = 0;
    for (const XmlElement& child : document.children) {
        if (!IsInventoryEntry(child)) continue;
        if (!EntryNumberOf(child, "id") || !EntryNumberOf(child, "idItems")) return std::nullopt;
        ++entries;
    }
    return entries;
}

std::optional<std::size_t> InventoryBackups::Whole(const std::string& path) const {
    if (!files_.Exists(path)) return std::nullopt;
    try {
        return EntriesIfWhole(xml_.Parse(files_.ReadAllText(path)).root);
    } catch (const std::runtime_error&) {
        // A runtime_error while reading or parsing counts as damage, so NewestGood can go on to an
        // older version.
        return std::nullopt;
    }
}

std::optional<InventoryBackups::Version> InventoryBackups::NewestGood() const {
    for (int n = 1; n <= kVersions; ++n) {
        const std::string version = path_ + "." + std::to_string(n);
        if (const std::optional<std::size_t> items = Whole(version))
            return Version{version, *items, files_.WriteTime(version)};
    }
    return std::nullopt;
}

void InventoryBackups::BringUpToDate(XmlDocument& version, const std::vector<LedgerRow>& rows) {
    // By save id: the item index while owned, none once spent.
    std::map<std::int32_t, std::optional<std::int32_t>> known;
    // Ids by first grant: the map sorts by id, and missing entries are appended in this order.
    std::vector<std::int32_t> order;
    for (const LedgerRow& row : rows) {
        for (const LedgerItem& item : row.granted) {
            if (item.idSaveItems == 0) continue;
            if (!known.contains(item.idSaveItems)) order.push_back(item.idSaveItems);
            known[item.idSaveItems] = item.idItems;
        }
        // Within a row spending follows granting, so an id in both ends as spent. An id spent
        // without a grant is recorded too, and its entry goes.
        for (const LedgerItem& item : row.spent) {
            if (item.idSaveItems != 0) known[item.idSaveItems] = std::nullopt;
        }
    }
    std::map<std::int32_t, bool> present;
    std::erase_if(version.root.children, [&](const XmlElement& entry) {
        if (!IsInventoryEntry(entry)) return false;
        const std::int32_t id = EntryNumberOf(entry, "id").value_or(0);
        present[id] = true;
        const auto k = known.find(id);
        return k != known.end() && !k->second;
    });
    for (const std::int32_t id : order) {
        // If rows grant 7 and 8, then spend 7, entry 7 was erased above and 8 is appended unless
        // present.
        if (present.contains(id) || !known[id]) continue;
        version.root.children.push_back(version.Element(
            kInventoryEntry, {{"id", std::to_string(id)}, {"idItems", std::to_string(*known[id])}}));
    }
}

InventoryBackups::Restored InventoryBackups::RestoreNewest(const std::vector<LedgerRow>& rows) {
    const std::optional<Version> newest = NewestGood();
    if (!newest) throw FileError(path_ + ": no kept version of it can be read either");
    // The copy is made before anything changes, and the unreadable file gets its second name
    // before the copy replaces it: a stop at any step leaves both.
    XmlDocument version = xml_.Parse(files_.ReadAllText(newest->path));
    BringUpToDate(version, rows);
    const std::string text = xml_.Serialize(version.root);
    // Counted again, since the replay may change the number: 5 entries, less one spent, plus two
    // granted, make 6.
    Restored restored{*newest, EntriesIfWhole(version.root).value_or(0), {}};
    if (files_.Exists(path_)) {
        restored.keptAs = FreeName();
        files_.KeepAs(path_, restored.keptAs);
    }
    files_.WriteAllText(path_, text);
    return restored;
}

std::string InventoryBackups::FreeName() const {
    for (int n = 1;; ++n) {
        std::string name = path_ + ".unreadable-" + std::to_string(n);
        if (!files_.Exists(name)) return name;
    }
}

}  // namespace lootline
