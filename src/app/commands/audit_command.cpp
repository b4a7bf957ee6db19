/*
 * Checks that a player's ledger accounts for the stored coin balance and for the entries of
 * Date.xml. RunAudit resolves the folder, has ReadAuditInput load everything into memory and hands
 * that to Audit, which opens no files and only collects lines of text. A failed read travels as an
 * exception to RunAudit and ends in the bad-input code. A difference is a result, not an error:
 * all of them are gathered and printed before the failed code is returned.
 */
#include "app/commands/audit_command.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "app/options.h"
#include "engine/services/bounded_file.h"
#include "engine/services/data_dir.h"
#include "engine/services/pugi_xml.h"
#include "engine/services/readable_data_dir.h"
#include "engine/services/sqlite_ledger.h"
#include "engine/services/sqlite_preference_store.h"
#include "game_common/counted_text.h"
#include "player_data/coins.h"
#include "player_data/inventory_store.h"

namespace lootline {
namespace {

// Far past any inventory a player could gather: a file larger is no inventory of ours.
constexpr std::uintmax_t kMostInventoryBytes = std::uintmax_t{1} << 30;

// Messages count rows from 1, so index 0 reads as row 1.
std::string Describe(std::size_t index, const LedgerRow& row) {
    return "row " + std::to_string(index + 1) + " (\"" + row.action + "\")";
}

std::string Item(const LedgerItem& item) {
    return "save id " + std::to_string(item.idSaveItems) + " (item " + std::to_string(item.idItems) + ")";
}

// Takes 64 bits so that callers can pass the gap between two 32-bit balances without overflow. A
// negative number brings its own sign, and zero gets none.
std::string Signed(std::int64_t coins) { return (coins > 0 ? "+" : "") + std::to_string(coins) + " p"; }

bool Lists(const std::vector<LedgerItem>& items, std::int32_t idSaveItems) {
    for (const LedgerItem& item : items) {
        if (item.idSaveItems == idSaveItems) return true;
    }
    return false;
}

// The whole attribute has to be one decimal number: "12x", "+5", an empty text and a number past
// 32 bits fail just like a missing attribute. A damaged entry therefore stops the audit instead of
// counting as 0.
std::int32_t Number(const XmlElement& entry, std::string_view attribute, const std::string& path) {
    const std::optional<std::string_view> text = entry.Attribute(attribute);
    std::int32_t value = 0;
    if (text) {
        const char* end = text->data() + text->size();
        const auto [stop, error] = std::from_chars(text->data(), end, value);
        if (error == std::errc{} && stop == end) return value;
    }
    throw std::runtime_error(path + ": an entry's " + std::string(attribute) + " is not a 32-bit integer");
}

}  // namespace

AuditResult Audit(const AuditInput& input) {
    AuditResult result;
    auto differ = [&](std::string text) { result.differences.push_back(std::move(text)); };

    // The coins: every row starts where the one before it ended.
    std::int32_t balance = 0;
    for (std::size_t i = 0; i < input.rows.size(); ++i) {
        const LedgerRow& row = input.rows[i];
        if (row.coinsBefore != balance)
            differ(Describe(i, row) + " starts at " + std::to_string(row.coinsBefore) +
                   " p, the row before ends at " + std::to_string(balance) +
                   " p: " + Signed(std::int64_t{row.coinsBefore} - balance) + " that no row explains");
        // The walk goes on from this row's own end, even after a mismatch, so one gap is reported
        // once and not again for later rows. If one row ends at 100 and the next starts at 130,
        // the message says +30 p. The first row is held against 0.
        balance = row.coinsAfter;
    }
    if (input.balance && *input.balance != balance)
        differ("the stored balance is " + std::to_string(*input.balance) + " p, the ledger ends at " +
               std::to_string(balance) + " p: " + Signed(std::int64_t{*input.balance} - balance) +
               " that no row explains");

    // The items: what the rows grant and spend, by save id.
    std::map<std::int32_t, LedgerItem> owned;
    // Kept apart from owned because spending erases an item there: an id that is granted, spent
    // and granted again must still be found here as granted twice.
    std::map<std::int32_t, std::size_t> grantedBy;
    for (std::size_t i = 0; i < input.rows.size(); ++i) {
        const LedgerRow& row = input.rows[i];
        // A row's grants are entered before its spends are taken out, so a row may spend an item
        // it grants itself.
        for (const LedgerItem& item : row.granted) {
            // Entries with save id 0 are not followed; they would all share one key and read as
            // repeated grants.
            if (item.idSaveItems == 0) continue;
            if (const auto earlier = grantedBy.find(item.idSaveItems); earlier != grantedBy.end()) {
                differ(Item(item) + " is granted twice, by row " + std::to_string(earlier->second + 1) +
                       " and " + Describe(i, row));
            }
            grantedBy[item.idSaveItems] = i;
            owned[item.idSaveItems] = item;
        }
        for (const LedgerItem& item : row.spent) {
            if (item.idSaveItems == 0) continue;
            // erase returns how many entries it removed, so 0 covers both an id that was never
            // granted and one already spent.
            if (owned.erase(item.idSaveItems) == 0)
                differ(Describe(i, row) + " spends " + Item(item) + ", which was not owned then");
        }
    }

    // The file against what the rows leave owned; a pending action may be halfway.
    auto pendingGrants = [&](std::int32_t id) {
        for (const PendingAction& p : input.pending) {
            if (Lists(p.grant, id)) return true;
        }
        return false;
    };
    auto pendingSpends = [&](std::int32_t id) {
        for (const PendingAction& p : input.pending) {
            if (Lists(p.spend, id)) return true;
        }
        return false;
    };
    std::map<std::int32_t, int> inFile;
    for (const LedgerItem& entry : input.inventory) {
        // Comparing with exactly 2 reports a repeated id once, at its second entry; a third copy
        // adds no line.
        if (++inFile[entry.idSaveItems] == 2) differ(Item(entry) + " is in Date.xml twice");
        const auto own = owned.find(entry.idSaveItems);
        if (own == owned.end()) {
            if (!pendingGrants(entry.idSaveItems))
                differ(Item(entry) + " is in Date.xml, and no row granted it");
        } else if (own->second.idItems != entry.idItems) {
            // A pending action excuses an entry without a row, but not an id that holds a
            // different item from the one granted.
            differ(Item(entry) + " is in Date.xml, but its row granted item " +
                   std::to_string(own->second.idItems));
        }
    }
    // The opposite direction: items the rows leave owned but the file lacks. Ids enter owned and
    // grantedBy together and are erased only from owned, so the lookup of grantedBy[id] finds an
    // existing row.
    for (const auto& [id, item] : owned) {
        if (!inFile.contains(id) && !pendingSpends(id))
            differ(Item(item) + " was granted by row " + std::to_string(grantedBy[id] + 1) +
                   " and is not in Date.xml");
    }

    // Pending actions are listed for information and add no difference. A line reads like "sell"
    // +50 p, spends save id 7 (item 3); a change of 0 coins is left out.
    for (const PendingAction& p : input.pending) {
        std::string text = "\"" + p.action + "\"";
        if (p.coins != 0) text += " " + Signed(p.coins);
        for (const LedgerItem& item : p.spend) text += ", spends " + Item(item);
        for (const LedgerItem& item : p.grant) text += ", grants item " + std::to_string(item.idItems);
        result.pending.push_back(text);
    }
    return result;
}

AuditInput ReadAuditInput(const std::string& dataDir) {
    const std::filesystem::path prefsFile = std::filesystem::path(dataDir) / "prefs.sqlite3";
    if (!std::filesystem::exists(prefsFile)) throw std::runtime_error("no player data in " + dataDir);
    AuditInput input;
    {
        // The ledger uses the store's connection, and the store opens the path that readable
        // provides, so the order of these three matters: they are destroyed in reverse at the end
        // of the block.
        const engine::ReadableDataDir readable(dataDir);
        engine::SqlitePreferenceStore prefs(readable.path());
        engine::SqliteLedger ledger(prefs.connection(), prefs.path());
        input.rows = ledger.Rows();
        input.pending = ledger.Pending();
        // Without the key the balance stays empty, and Audit skips the comparison instead of
        // holding the ledger against 0.
        if (prefs.HasKey("Coins")) input.balance = Coins::BalanceOf(prefs.GetInt("Coins"));
    }

    const std::string file = InventoryStore::PathIn(dataDir);
    // No Date.xml means an empty inventory, so items the rows leave owned are reported as absent
    // unless a pending action spends them.
    if (std::filesystem::exists(file)) {
        std::string text;
        try {
            text = engine::ReadBoundedFile(file, kMostInventoryBytes);
        } catch (const engine::BoundedFileError& e) {
            throw std::runtime_error(file + ": " + e.what());
        }
        XmlDocument document;
        try {
            document = engine::PugiXml().Parse(text);
        } catch (const XmlError& e) {
            throw std::runtime_error(file + ": " + e.what());
        }
        const XmlElement& root = document.root;
        if (root.name != "root") throw std::runtime_error(file + ": the document element is not root");
        for (const XmlElement& entry : root.children) {
            // Other child elements are passed over without complaint; only a bad number inside an
            // InventoryDrop stops the reading.
            if (entry.name == "InventoryDrop")
                input.inventory.push_back({Number(entry, "id", file), Number(entry, "idItems", file)});
        }
    }
    return input;
}

int RunAudit(const std::optional<std::string>& dataDirOption, std::ostream& out, std::ostream& err) {
    AuditInput input;
    std::string dataDir;
    try {
        dataDir = engine::ResolveDataDir(dataDirOption);
        input = ReadAuditInput(dataDir);
    } catch (const std::exception& e) {
        err << "lootline audit: " << e.what() << "\n";
        return kExitBadInput;
    }
    const AuditResult result = Audit(input);
    for (const std::string& difference : result.differences) out << "difference: " << difference << "\n";
    for (const std::string& pending : result.pending)
        out << "pending, finished at the next start: " << pending << "\n";
    out << dataDir << ": " << CountedText(input.rows.size(), "row", "rows") << ", "
        << CountedText(input.inventory.size(), "item", "items") << ", balance " << input.balance.value_or(0)
        << " p: "
        << (result.differences.empty() ? std::string("nothing unexplained")
                                       : CountedText(result.differences.size(), "difference", "differences"))
        << "\n";
    // Pending actions alone leave the exit code at success.
    return result.differences.empty() ? kExitOk : kExitFailed;
}

}  // namespace lootline
