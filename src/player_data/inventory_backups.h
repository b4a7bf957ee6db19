#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/ledger.h"
#include "platform/xml.h"

namespace lootline {

// The number of entries of an inventory document read whole: its element is `root` and every
// `InventoryDrop` carries a 32-bit `id` and `idItems`. None for any other document.
std::optional<std::size_t> EntriesIfWhole(const XmlElement& document);

// The good versions of the inventory file that the game keeps beside it ("Date.xml.1" the
// newest, up to "Date.xml.3"), and going back to one of them when the file cannot be read.
class InventoryBackups {
public:
    static constexpr int kVersions = 3;

    struct Version {
        std::string path;
        std::size_t items = 0;
        std::optional<std::int64_t> time = {};  // when it was written, in seconds since 1970
    };
    struct Restored {
        Version from;
        std::size_t items = 0;  // in the file put in its place
        std::string keptAs;     // the unreadable file's new name; empty when there was no file
    };

    InventoryBackups(Files& files, const Xml& xml, std::string path)
        : files_(files), xml_(xml), path_(std::move(path)) {}

    // The file's entries when it is read whole; none when it is missing or is not.
    std::optional<std::size_t> Whole(const std::string& path) const;
    // The newest version that is read whole, passing over damaged ones; none when none is.
    std::optional<Version> NewestGood() const;

    // Keeps the file under a name no file has ("Date.xml.unreadable-1", "-2", ...) and puts
    // the newest good version in its place, brought up to date by the ledger's `rows`; the
    // versions stay as they are. Throws FileError when there is no good version or a step
    // fails; the file is then still there under its own name.
    Restored RestoreNewest(const std::vector<LedgerRow>& rows);

    // The version's entries as the ledger leaves them: an entry that a row spent after
    // granting it is taken out, and an item a row granted and no row spent is put in. An
    // entry the ledger never heard of (from before it) stays.
    static void BringUpToDate(XmlDocument& version, const std::vector<LedgerRow>& rows);

private:
    std::string FreeName() const;

    Files& files_;
    const Xml& xml_;
    std::string path_;
};

}  // namespace lootline
