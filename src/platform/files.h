#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lootline {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What tells one state of a file from another without reading it: a file replaced, rewritten
// or touched has another version.
struct FileVersion {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool operator==(const FileVersion&) const = default;
};

// The app's persistent data directory and whole-file text access.
class Files {
public:
    virtual ~Files() = default;

    // The data directory, without a trailing separator.
    virtual std::string PersistentDataPath() const = 0;

    virtual bool Exists(const std::string& path) const = 0;

    // The file's version, when it can vouch that any later change gives another one; none when
    // the file is missing, or changed too lately for its time stamps to tell the next change
    // apart, and where files have no versions: a caller that needs to know then reads the file.
    // Every layer over another set of files passes it on, or the game reads what it holds.
    virtual std::optional<FileVersion> VersionOf(const std::string& path) const = 0;

    // When the file was last written, in seconds since 1970; none when it is missing or the
    // system cannot say.
    virtual std::optional<std::int64_t> WriteTime(const std::string& path) const = 0;

    // Throws FileError naming the path when the file cannot be read.
    virtual std::string ReadAllText(const std::string& path) const = 0;

    // Replaces the file's whole content, creating it if missing. The replacement is atomic
    // and durable: after a crash at any moment the file holds either the old text or the new
    // one, whole. Throws FileError naming the path on failure; the old file is then intact.
    virtual void WriteAllText(const std::string& path, std::string_view text) = 0;

    // As WriteAllText, and the file it replaces becomes the newest of `versions` kept beside
    // it: "PATH.1" the newest, up to "PATH.<versions>", the oldest given up. The caller keeps
    // only a file it has read whole. Versions change only once the new text is safely written,
    // so a failed write leaves them as they were; a file that is PATH.1 already (a write that
    // stopped half way) is not kept twice.
    virtual void WriteAllTextKeepingVersions(const std::string& path, std::string_view text,
                                             int versions) = 0;

    // Gives the file at `path` a second name, `newPath`, in the same folder, so that it is
    // kept when `path` is next replaced. Throws FileError when `newPath` is taken: nothing is
    // overwritten.
    virtual void KeepAs(const std::string& path, const std::string& newPath) = 0;
};

}  // namespace lootline
