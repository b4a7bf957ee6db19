#include "player_data/inventory_store.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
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
    try {
        text = files.ReadAllText(path_);
        // The same text reads as the same root, which is kept already: a sale looks at the file
        // three times over, and only the first look needs to read it.
        if (readFrom_ && *readFrom_ == text) {
            readWhole_ = true;
            return;
        }
        readFrom_.reset();
        document = platform_.xml.Parse(text);
    } catch (const std::runtime_error& e) {
        // Forgetting the earlier root means no later write-back can put it over a file that
        // the player may still get repaired.
        globalRoot_.reset();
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
    // Only a file read whole is taken again unread, so that a damaged one is offered for repair
    // at every look, as before.
    if (readWhole_) readFrom_ = std::move(text);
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

void InventoryStore::Replace(const std::string& text) {
    readFrom_.reset();
    Files& files = platform_.files;
    files.WriteAllTextKeepingVersions(path_, text, readWhole_ ? InventoryBackups::kVersions : 0);
}

void InventoryStore::SaveInventory(InventoryDrop drop) {
    const bool exists = platform_.files.Exists(path_);
    if (exists) Load();
    const LedgerItem added{drop.id, drop.idItems};
    Append(exists, {added});
    if (!journalled_) Record("item put in", {}, {added});
}

void InventoryStore::Append(bool afterKept, const std::vector<LedgerItem>& entries) {
    // The new root is made of the kept root's own entries, not copies of their text, so
    // `kept` must stay as it is until the file is written.
    const XmlDocument* kept = afterKept ? &Kept() : nullptr;
    XmlDocument appended;
    XmlElement& root = appended.root = appended.Element("root");
    if (kept) {
        root.children.reserve(kept->root.children.size() + entries.size());
        for (const XmlElement& entry : kept->root.children) {
            if (IsInventoryEntry(entry)) root.children.push_back(entry);
        }
    }
    for (const LedgerItem& entry : entries) root.children.push_back(Entry(appended, entry));
    const std::string text = platform_.xml.Serialize(root);
    platform_.log.Detail(text);
    Replace(text);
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
    Replace(platform_.xml.Serialize(document.root));
    return {came.size(), left.size()};
}

bool InventoryStore::Holds(std::int32_t idSaveItems) {
    if (!platform_.files.Exists(path_)) return false;
    Load();
    return KeptHolds(idSaveItems);
}

bool InventoryStore::KeptHolds(std::int32_t idSaveItems) const {
    if (!globalRoot_) return false;
    const std::vector<XmlElement>& entries = globalRoot_->root.children;
    return std::any_of(entries.begin(), entries.end(),
                       [&](const XmlElement& entry) { return SaveIdOf(entry) == idSaveItems; });
}

void InventoryStore::Apply(const std::vector<LedgerItem>& spend, const std::vector<LedgerItem>& grant) {
    const SetForTheScope journalled(journalled_);
    // One reading of the file answers every question below, and the change is made to it.
    const bool exists = platform_.files.Exists(path_);
    if (exists) Load();
    const auto holds = [&](const LedgerItem& item) {
        return exists && item.idSaveItems != 0 && KeptHolds(item.idSaveItems);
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
    for (const LedgerItem& s : spend) {
        if (s.idSaveItems != 0) RemoveEntry(s.idSaveItems);
    }
    XmlDocument& kept = Kept();
    if (!missing.empty()) readFrom_.reset();
    for (const LedgerItem& g : missing) kept.root.children.push_back(Entry(kept, g));
    WriteBack();
}

bool InventoryStore::RemoveEntry(std::int32_t idSaveItems) {
    auto& entries = Kept().root.children;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (SaveIdOf(*entry) == idSaveItems) {
            takenOut_.push_back({idSaveItems, IdItemsOf(*entry)});
            entries.erase(entry);
            readFrom_.reset();
            return true;
        }
    }
    return false;
}

void InventoryStore::WriteBack() {
    Replace(platform_.xml.Serialize(Kept().root));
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
    if (!globalRoot_) throw InventoryError(path_ + ": no inventory root was loaded in this run");
    return *globalRoot_;
}

}  // namespace lootline
