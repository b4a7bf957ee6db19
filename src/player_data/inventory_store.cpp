#include "player_data/inventory_store.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "game_common/notice_board.h"
#include "game_common/scene_lookup.h"
#include "game_common/well_known.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/stores.h"
#include "player_data/coins.h"
#include "player_data/inventory_backups.h"
#include "player_data/inventory_entry.h"
#include "player_data/ledger_explanation.h"
#include "player_data/restore_offer.h"

namespace lootline {
namespace {

XmlElement Entry(XmlDocument& document, const LedgerItem& item) {
    return document.Element(kInventoryEntry, {{"id", std::to_string(item.idSaveItems)},
                                              {"idItems", std::to_string(item.idItems)}});
}

// Sets a flag for as long as it lives, then puts it back as it was.
class SetForTheScope {
public:
    explicit SetForTheScope(bool& flag) : flag_(flag), was_(std::exchange(flag, true)) {}
    SetForTheScope(const SetForTheScope&) = delete;
    SetForTheScope& operator=(const SetForTheScope&) = delete;
    ~SetForTheScope() { flag_ = was_; }

private:
    bool& flag_;
    bool was_;
};

// The entry's save id, or none when it has no readable one.
std::optional<std::int32_t> SaveIdOf(const XmlElement& entry) {
    if (!IsInventoryEntry(entry)) return std::nullopt;
    return EntryNumberOf(entry, "id");
}

// The entry's item index, or 0 when it has no readable one (a ledger row names it only).
std::int32_t IdItemsOf(const XmlElement& entry) {
    const std::optional<std::string_view> text = entry.Attribute("idItems");
    std::int32_t value = 0;
    if (text) std::from_chars(text->data(), text->data() + text->size(), value);
    return value;
}

}  // namespace

InventoryStore& InventoryStore::Of(Platform& platform) {
    return platform.stores.Get<InventoryStore>(platform);
}

InventoryStore::InventoryStore(Platform& platform)
    : platform_(platform), path_(PathIn(platform.files.PersistentDataPath())) {
    if (!platform.prefs.HasKey("id")) platform.prefs.SetInt("id", 1);
}

void InventoryStore::Load() {
    Files& files = platform_.files;
    readWhole_ = false;
    if (!files.Exists(path_)) return;
    // Whatever the parse gives, the kept root is replaced, and with it what was taken out of it.
    takenOut_.clear();
    XmlDocument document;
    std::string text;
    std::optional<FileVersion> version;
    try {
        // What the game last read or wrote is what it holds, until the file changes behind its
        // back: a file of the same version is not read at all, one of the same text not parsed.
        version = files.VersionOf(path_);
        if (readFrom_ && version && readFrom_->version == version) {
            readWhole_ = true;
            return;
        }
        text = files.ReadAllText(path_);
        if (readFrom_ && readFrom_->text == text) {
            readFrom_->version = version;
            readWhole_ = true;
            return;
        }
        readFrom_.reset();
        document = platform_.xml.Parse(text);
    } catch (const std::runtime_error& e) {
        // Forgetting the earlier root means no later write-back can put it over a file that
        // the player may still get repaired.
        globalRoot_.reset();
        log_.Lost(++changes_);
        readFrom_.reset();
        platform_.log.Error("inventory file '" + path_ +
                            "' cannot be read; it is left as it is: " + e.what());
        SayUnreadable(e.what());
        throw InventoryError(path_ + ": " + e.what());
    }
    readWhole_ = EntriesIfWhole(document.root).has_value();
    if (!readWhole_) SayUnreadable(document.root.name == "root" ? "" : "the document element is not root");
    if (document.root.name == "root") {
        globalRoot_ = std::move(document);
    } else {
        globalRoot_.reset();
    }
    log_.Lost(++changes_);
    // Only a file read whole is taken again unread, so that a damaged one is offered for repair
    // at every look, as before.
    if (readWhole_) readFrom_ = Held{std::move(text), version};
}

void InventoryStore::SayUnreadable(const std::string& reason) {
    const InventoryBackups backups(platform_.files, platform_.xml, path_);
    if (RestoreOffer::Make(platform_, backups.NewestGood())) return;
    // A file that parses and holds a damaged entry shows every other entry, and keeps that one.
    if (reason.empty()) {
        platform_.log.Error("inventory file '" + path_ +
                            "' holds an entry without a readable id or idItems; " +
                            "it is not shown and stays in the file as it is");
        NoticeBoard::Post(
            platform_,
            "В файле инвентаря есть запись, которую не удаётся прочитать: она не показана и "
            "сохранена в файле без изменений: " +
                path_ + ". Остальные предметы на месте.",
            "Your inventory file holds an entry that cannot be read: it is not shown and is kept "
            "unchanged in the file at " +
                path_ + ". Your other items are all there.");
        return;
    }
    NoticeBoard::Post(platform_,
                      "Файл инвентаря не читается, поэтому предметы не показаны и новые не сохраняются. Он "
                      "сохранён без изменений: " +
                          path_ + ". Монеты в сохранности.",
                      "Your inventory file cannot be read, so your items are not shown and no new ones are "
                      "kept. It is kept unchanged at " +
                          path_ + ". Your coins are safe.");
}

void InventoryStore::ReplaceWithKept() {
    XmlDocument& kept = KeptToRecord();
    std::string text = platform_.xml.Serialize(kept.root);
    readFrom_.reset();
    Files& files = platform_.files;
    files.WriteAllTextKeepingVersions(path_, text, readWhole_ ? InventoryBackups::kVersions : 0);
    // The whole text only with --verbose: at 200,000 items it is megabytes a write.
    platform_.log.Info("inventory file written: " + std::to_string(kept.root.children.size()) + " entries, " +
                       std::to_string(text.size()) + " bytes");
    platform_.log.Detail(text);
    // The file now holds the kept root: whole when it was read whole (entries only come and
    // go whole), and taken again unread at the next look.
    if (!readWhole_) readWhole_ = EntriesIfWhole(kept.root).has_value();
    if (readWhole_) readFrom_ = Held{std::move(text), files.VersionOf(path_)};
}

void InventoryStore::SaveInventory(InventoryDrop drop) {
    const bool exists = platform_.files.Exists(path_);
    if (exists) Load();
    const LedgerItem added{drop.id, drop.idItems};
    Append(exists, {added});
    if (!journalled_) Record("item put in", {}, {added});
}

void InventoryStore::Append(bool afterKept, const std::vector<LedgerItem>& entries) {
    if (!afterKept) {
        XmlDocument fresh;
        fresh.root = fresh.Element("root");
        Replace(std::move(fresh));
    }
    // The new file is a plain root of the kept entries and the new ones; what else the kept
    // root held is left out, as the file will leave it out.
    XmlDocument& kept = KeptToRecord();
    XmlElement& root = kept.root;
    // What else goes is nothing a list shows.
    std::erase_if(root.children, [](const XmlElement& child) { return !IsInventoryEntry(child); });
    root.attributes = {};
    root.text = {};
    root.children.reserve(root.children.size() + entries.size());
    for (const LedgerItem& entry : entries) {
        root.children.push_back(Entry(kept, entry));
        Recorded(true, entry);
    }
    ReplaceWithKept();
}

void InventoryStore::CraftingDropDellit(std::int32_t idSaveItems) {
    Load();
    RemoveEntry(idSaveItems);
    WriteBack();
}

InventoryDrop InventoryStore::NewInventoryEntry(std::int32_t idItems) {
    const std::int32_t id = NextSaveId();
    platform_.prefs.SetInt("id", id);
    return {id, idItems};
}

std::int32_t InventoryStore::NextSaveId() {
    std::int32_t last = platform_.prefs.GetInt("id");
    if (platform_.files.Exists(path_)) {
        Load();
        if (globalRoot_) {
            for (const XmlElement& entry : globalRoot_->root.children)
                last = std::max(last, SaveIdOf(entry).value_or(last));
        }
    }
    for (const PendingAction& action : platform_.ledger.Pending()) {
        for (const LedgerItem& grant : action.grant) last = std::max(last, grant.idSaveItems);
    }
    if (last == std::numeric_limits<std::int32_t>::max())
        throw InventoryError(path_ + ": every 32-bit save id has been issued");
    return last + 1;
}

void InventoryStore::OpenTheLedger() {
    Ledger& ledger = platform_.ledger;
    if (ledger.RowCount() != 0 || !platform_.prefs.HasKey("Coins")) return;
    LedgerRow opening;
    opening.action = StoredName(LedgerAction::OpeningBalance);
    opening.coinsAfter = OnCamera<Coins>(platform_).CoinsLoad();
    try {
        ScanEntries([&](std::int32_t idSaveItems, std::int32_t idItems) {
            opening.granted.push_back({idSaveItems, idItems});
        });
    } catch (const InventoryError&) {
        // What can be read is counted; the rest stays in the file for the player to get back.
    }
    ledger.Write({{}, {opening}, {}, 0});
}

bool InventoryStore::ExplainTheFileToTheLedger() {
    if (!platform_.files.Exists(path_)) return false;
    std::vector<LedgerItem> entries;
    try {
        ScanEntries([&](std::int32_t idSaveItems, std::int32_t idItems) {
            entries.push_back({idSaveItems, idItems});
        });
    } catch (const InventoryError&) {
        return false;
    }
    if (!readWhole_) return false;
    Ledger& ledger = platform_.ledger;
    const LedgerRow row = ExplainingRow(LedgerAction::StoreCopy, ledger.Rows(), ledger.Pending(), entries,
                                        OnCamera<Coins>(platform_).CoinsLoad());
    if (ChangesNothing(row)) return false;
    ledger.Write({{}, {row}, {}, 0});
    return true;
}

std::pair<std::size_t, std::size_t> InventoryStore::KeepInLineWithTheLedger() {
    const bool exists = platform_.files.Exists(path_);
    if (exists) {
        try {
            Load();
        } catch (const InventoryError&) {
            return {};
        }
        if (!readWhole_ || !globalRoot_) return {};
    }
    const auto ids = [](const XmlElement& root) {
        std::vector<std::int32_t> found;
        for (const XmlElement& entry : root.children) {
            if (const auto id = SaveIdOf(entry)) found.push_back(*id);
        }
        return found;
    };
    XmlDocument fresh;
    XmlDocument& document = exists ? Kept() : fresh;
    if (!exists) document.root = document.Element("root");
    std::vector<std::int32_t> before = ids(document.root);
    const bool rising = std::is_sorted(before.begin(), before.end());
    InventoryBackups::BringUpToDate(document, platform_.ledger.Rows());
    // What comes back takes its place by save id in a file whose ids rise, as the game writes it.
    if (rising)
        std::stable_sort(document.root.children.begin(), document.root.children.end(),
                         [](const XmlElement& a, const XmlElement& b) {
                             return SaveIdOf(a).value_or(0) < SaveIdOf(b).value_or(0);
                         });
    std::vector<std::int32_t> after = ids(document.root);
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    std::vector<std::int32_t> came, left;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(came));
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(left));
    if (came.empty() && left.empty()) return {};
    const SetForTheScope journalled(journalled_);
    readFrom_.reset();
    if (!exists) Replace(std::move(fresh));
    ReplaceWithKept();
    return {came.size(), left.size()};
}

bool InventoryStore::Holds(std::int32_t idSaveItems) {
    if (!platform_.files.Exists(path_)) return false;
    Load();
    return KeptHolds(idSaveItems);
}

bool InventoryStore::KeptHolds(std::int32_t idSaveItems) const {
    const std::int32_t ids[] = {idSaveItems};
    return !KeptAmong(ids).empty();
}

std::unordered_set<std::int32_t> InventoryStore::KeptAmong(std::span<const std::int32_t> ids) const {
    std::unordered_set<std::int32_t> wanted(ids.begin(), ids.end());
    std::unordered_set<std::int32_t> held;
    if (!globalRoot_) return held;
    for (const XmlElement& entry : globalRoot_->root.children) {
        if (held.size() == wanted.size()) break;
        if (const std::optional<std::int32_t> id = SaveIdOf(entry); id && wanted.contains(*id))
            held.insert(*id);
    }
    return held;
}

void InventoryStore::Apply(const std::vector<LedgerItem>& spend, const std::vector<LedgerItem>& grant) {
    const SetForTheScope journalled(journalled_);
    // One reading of the file and one pass over it answer every question below, and the change
    // is made to it.
    const bool exists = platform_.files.Exists(path_);
    if (exists) Load();
    std::vector<std::int32_t> asked;
    for (const std::vector<LedgerItem>* items : {&spend, &grant}) {
        for (const LedgerItem& item : *items) {
            if (item.idSaveItems != 0) asked.push_back(item.idSaveItems);
        }
    }
    const std::unordered_set<std::int32_t> held =
        exists ? KeptAmong(asked) : std::unordered_set<std::int32_t>{};
    const auto holds = [&](const LedgerItem& item) {
        return item.idSaveItems != 0 && held.contains(item.idSaveItems);
    };
    std::vector<LedgerItem> missing;
    for (const LedgerItem& g : grant) {
        if (g.idSaveItems != 0 && !holds(g)) missing.push_back(g);
    }
    if (std::none_of(spend.begin(), spend.end(), holds)) {
        // Only additions: an append, as keeping an item has always been.
        if (!missing.empty()) Append(exists, missing);
        return;
    }
    std::vector<std::int32_t> spent;
    for (const LedgerItem& s : spend) {
        if (s.idSaveItems != 0) spent.push_back(s.idSaveItems);
    }
    RemoveEntries(spent);
    XmlDocument& kept = KeptToRecord();
    if (!missing.empty()) readFrom_.reset();
    for (const LedgerItem& g : missing) {
        kept.root.children.push_back(Entry(kept, g));
        Recorded(true, g);
    }
    WriteBack();
}

bool InventoryStore::RemoveEntry(std::int32_t idSaveItems) {
    const std::int32_t ids[] = {idSaveItems};
    return RemoveEntries(ids) == 1;
}

std::size_t InventoryStore::RemoveEntries(std::span<const std::int32_t> ids) {
    auto& entries = KeptToRecord().root.children;
    // Where each save id asked for lies, first entries first, as often as it is asked for.
    struct Found {
        std::size_t asked = 0;
        std::vector<std::size_t> at;
        std::size_t taken = 0;
    };
    std::unordered_map<std::int32_t, Found> found;
    for (const std::int32_t id : ids) ++found[id].asked;
    std::size_t left = ids.size();
    for (std::size_t i = 0; i < entries.size() && left > 0; ++i) {
        const std::optional<std::int32_t> id = SaveIdOf(entries[i]);
        if (!id) continue;
        const auto it = found.find(*id);
        if (it == found.end() || it->second.at.size() == it->second.asked) continue;
        it->second.at.push_back(i);
        --left;
    }
    std::vector<bool> leaving(entries.size());
    std::size_t removed = 0;
    for (const std::int32_t id : ids) {
        Found& f = found[id];
        if (f.taken == f.at.size()) continue;
        const std::size_t at = f.at[f.taken++];
        takenOut_.push_back({id, IdItemsOf(entries[at])});
        Recorded(false, takenOut_.back());
        leaving[at] = true;
        ++removed;
    }
    if (removed == 0) return 0;
    std::size_t stays = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (leaving[i]) continue;
        if (stays != i) entries[stays] = std::move(entries[i]);
        ++stays;
    }
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(stays), entries.end());
    readFrom_.reset();
    return removed;
}

void InventoryStore::WriteBack() {
    ReplaceWithKept();
    if (!journalled_ && !takenOut_.empty()) Record("item taken out", takenOut_, {});
    takenOut_.clear();
}

void InventoryStore::Record(std::string action, std::vector<LedgerItem> spent,
                            std::vector<LedgerItem> granted) {
    PreferenceStore& prefs = platform_.prefs;
    const std::int32_t coins = prefs.HasKey("Coins") ? Coins::BalanceOf(prefs.GetInt("Coins")) : 0;
    try {
        platform_.ledger.Write(
            {{}, {{0, std::move(action), coins, coins, std::move(spent), std::move(granted)}}, {}, 0});
    } catch (const std::runtime_error& e) {
        // The file has changed already; failing now would only invite the change a second time.
        platform_.log.Error("the ledger cannot record a change of the inventory file: " +
                            std::string(e.what()));
    }
}

void InventoryStore::ScanEntries(
    const std::function<void(std::int32_t idSaveItems, std::int32_t idItems)>& visit) {
    Load();
    if (!globalRoot_) return;
    for (const XmlElement& entry : globalRoot_->root.children) {
        if (!IsInventoryEntry(entry)) continue;
        const std::optional<std::int32_t> id = EntryNumberOf(entry, "id");
        const std::optional<std::int32_t> idItems = EntryNumberOf(entry, "idItems");
        // One entry that cannot be read must not hide the others; Load has told the player.
        if (id && idItems) visit(*id, *idItems);
    }
}

XmlDocument& InventoryStore::Kept() {
    XmlDocument& kept = KeptToRecord();
    log_.Lost(changes_);
    return kept;
}

XmlDocument& InventoryStore::KeptToRecord() {
    if (!globalRoot_) throw InventoryError(path_ + ": no inventory root was loaded in this run");
    // Every change of the kept root goes through here.
    ++changes_;
    // A list shows only the entries read whole; one that is not may share a save id with one
    // shown, and the records could not tell which of them left.
    if (!readWhole_) log_.Lost(changes_);
    return *globalRoot_;
}

void InventoryStore::Replace(XmlDocument document) {
    globalRoot_ = std::move(document);
    log_.Lost(++changes_);
}

void InventoryStore::Recorded(bool added, const LedgerItem& entry) {
    if (!readWhole_) return;
    if (added)
        log_.Added(changes_, entry);
    else
        log_.Removed(changes_, entry);
}

}  // namespace lootline
