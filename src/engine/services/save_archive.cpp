#include "engine/services/save_archive.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <vector>

#include "engine/services/bounded_file.h"
#include "engine/services/disk_files.h"
#include "engine/services/readable_data_dir.h"
#include "engine/services/stderr_log.h"

namespace lootline::engine {
namespace {

constexpr std::string_view kMagic = "LOOTLINE-SAVE 1\n";
constexpr const char* kDatabase = kSaveDatabase;
constexpr const char* kInventory = kSaveInventory;
// The mark that the parts written aside are to be put in place; it lists them.
constexpr const char* kImportMark = "import.pending";
constexpr const char* kAside = ".importing";

// The usual reflected CRC-32, a byte at a time through a table built on the first call. As the
// value is inverted on the way in and again on the way out, passing an earlier result as `crc`
// carries on from it: Crc32(b, Crc32(a)) equals the checksum of a followed by b.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (const unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// A save holds a player's database and inventory; one past this is no save of ours, and a
// device would be read until memory runs out.
constexpr std::uintmax_t kMaxSaveBytes = std::uintmax_t{1} << 30;

std::string ReadWhole(const std::filesystem::path& file) {
    try {
        return ReadBoundedFile(file.string(), kMaxSaveBytes);
    } catch (const BoundedFileError& e) {
        throw SaveArchiveError(file.string() + ": " + e.what());
    }
}

// A consistent copy of the database as it is now, even while another connection has changes
// in its write-ahead log.
std::string SnapshotDatabase(const std::filesystem::path& dataDir) {
    if (!std::filesystem::exists(dataDir / kDatabase)) return {};
    const ReadableDataDir readable(dataDir.string());
    const auto database = std::filesystem::path(readable.path()) / kDatabase;
    const auto copy = std::filesystem::path(database.string() + ".export-tmp");
    std::filesystem::remove(copy);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_stmt* vacuum = nullptr;
        rc = sqlite3_prepare_v2(db, "VACUUM INTO ?1", -1, &vacuum, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_bind_text(vacuum, 1, copy.c_str(), -1, SQLITE_TRANSIENT);
            rc = sqlite3_step(vacuum) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
        }
        sqlite3_finalize(vacuum);
    }
    const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw SaveArchiveError(database.string() + ": cannot be copied: " + why);
    std::string bytes = ReadWhole(copy);
    std::filesystem::remove(copy);
    return bytes;
}

using Part = SavePart;

// Each part is a line "name size crc" followed by its raw bytes, with nothing after them: an
// inventory of 5 bytes gives "Date.xml 5 ", its checksum, a newline and the 5 bytes. The checksum
// on the END line covers all that comes before that line, kMagic included.
std::string Pack(const std::vector<Part>& parts) {
    std::string out(kMagic);
    for (const Part& p : parts) {
        out += p.name + " " + std::to_string(p.bytes.size()) + " " + std::to_string(Crc32(p.bytes)) + "\n";
        out += p.bytes;
    }
    out += "END " + std::to_string(Crc32(out)) + "\n";
    return out;
}

std::vector<Part> Unpack(const std::string& file, const std::string& bytes) {
    const auto refuse = [&](const std::string& why) { return SaveArchiveError(file + ": " + why); };
    if (bytes.compare(0, kMagic.size(), kMagic) != 0) throw refuse("not a lootline save");
    std::vector<Part> parts;
    std::size_t at = kMagic.size();
    for (;;) {
        const std::size_t eol = bytes.find('\n', at);
        if (eol == std::string::npos) throw refuse("cut short");
        std::istringstream header(bytes.substr(at, eol - at));
        std::string name;
        header >> name;
        if (name == "END") {
            std::uint32_t crc = 0;
            if (!(header >> crc) || crc != Crc32(std::string_view(bytes).substr(0, at)) ||
                eol + 1 != bytes.size())
                throw refuse("changed since it was written");
            return parts;
        }
        std::size_t size = 0;
        std::uint32_t crc = 0;
        if (!(header >> size >> crc) || (name != kDatabase && name != kInventory))
            throw refuse("not a lootline save");
        if (size > bytes.size() - eol - 1) throw refuse("cut short");
        Part part{name, bytes.substr(eol + 1, size)};
        if (Crc32(part.bytes) != crc) throw refuse(name + " was changed since it was written");
        for (const Part& earlier : parts) {
            if (earlier.name == name) throw refuse("it holds " + name + " twice");
        }
        parts.push_back(std::move(part));
        at = eol + 1 + size;
    }
}

std::string PackProgress(const std::filesystem::path& dataDir) {
    std::vector<Part> parts;
    parts.push_back({kDatabase, SnapshotDatabase(dataDir)});
    if (std::filesystem::exists(dataDir / kInventory))
        parts.push_back({kInventory, ReadWhole(dataDir / kInventory)});
    return Pack(parts);
}

void Remove(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error) throw SaveArchiveError(file.string() + ": cannot be removed: " + error.message());
}

}  // namespace

void ExportSave(const std::filesystem::path& dataDir, const std::filesystem::path& file) {
    StderrLog log;  // a command of its own: a folder sync that fails is said on the terminal
    DiskFiles(file.parent_path().empty() ? "." : file.parent_path().string(), log)
        .WriteAllText(file.string(), PackProgress(dataDir));
}

std::vector<SavePart> ReadSave(const std::filesystem::path& file) {
    return Unpack(file.string(), ReadWhole(file));
}

std::filesystem::path ImportSave(const std::vector<SavePart>& parts, const std::filesystem::path& dataDir,
                                 Files& files) {
    std::filesystem::create_directories(dataDir);
    // One left by a stop goes first, so that this one starts from a whole player.
    FinishImport(dataDir, files);
    std::filesystem::path before;
    if (std::filesystem::exists(dataDir / kDatabase) || std::filesystem::exists(dataDir / kInventory)) {
        for (int n = 1; before.empty() || std::filesystem::exists(before); ++n)
            before = dataDir / ("progress-before-import-" + std::to_string(n) + ".lootline");
        files.WriteAllText(before.string(), PackProgress(dataDir));
    }
    std::string mark;
    for (const Part& part : parts) {
        files.WriteAllText((dataDir / (part.name + kAside)).string(), part.bytes);
        mark += part.name + "\n";
    }
    files.WriteAllText((dataDir / kImportMark).string(), mark);
    FinishImport(dataDir, files);
    return before;
}

ImportEnd FinishImport(const std::filesystem::path& dataDir, Files& files) {
    const std::filesystem::path mark = dataDir / kImportMark;
    const std::filesystem::path aside[] = {dataDir / (std::string(kDatabase) + kAside),
                                           dataDir / (std::string(kInventory) + kAside)};
    if (!std::filesystem::exists(mark)) {
        bool any = false;
        for (const auto& file : aside) {
            any = any || std::filesystem::exists(file);
            Remove(file);
        }
        return any ? ImportEnd::Abandoned : ImportEnd::None;
    }
    const std::string listed = ReadWhole(mark);
    const bool hasInventory = listed.find(std::string(kInventory) + "\n") != std::string::npos;
    // The old log would be replayed over the new database; what it held is in the export.
    for (const char* side : {"-wal", "-shm"}) Remove(dataDir / (std::string(kDatabase) + side));
    // Each part put in place is kept aside until all are, so a stop in between does it again.
    for (const auto& file : aside) {
        if (std::filesystem::exists(file)) {
            const std::string target = file.string().substr(0, file.string().size() - std::strlen(kAside));
            files.WriteAllText(target, ReadWhole(file));
        }
    }
    // A save made before the first keep has no inventory: nor does the player it restores. The
    // kept versions of the inventory and the kept copies of the store were the other player's.
    if (!hasInventory) Remove(dataDir / kInventory);
    for (int n = 1; n <= 3; ++n) {
        for (const char* part : {kInventory, kDatabase})
            Remove(dataDir / (std::string(part) + "." + std::to_string(n)));
    }
    for (const auto& file : aside) Remove(file);
    Remove(mark);
    return ImportEnd::Finished;
}

}  // namespace lootline::engine
