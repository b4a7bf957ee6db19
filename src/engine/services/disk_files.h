#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/files.h"
#include "platform/log.h"

namespace lootline::engine {

// The steps of replacing a file, in order; see DiskFiles::WriteAllText. KeepVersion comes
// between Close and Rename, and only in a write that keeps versions.
enum class WriteStep { Open, Write, Sync, Close, Rename, SyncDir, KeepVersion };

// Files on the local disk. A replacement goes through a temporary file in the same folder
// that is synced and then renamed over the target, so that a crash at any point leaves
// either the old text or the new one. Once the rename has happened the write counts as done:
// a folder sync that fails after it is logged as a warning, not thrown, so that the game
// never acts twice on a change that is already on the disk.
class DiskFiles : public Files {
public:
    // Creates the data directory, with its parents, if it is missing; throws FileError
    // naming it when that fails. `log` takes the warnings and must outlive this object.
    DiskFiles(const std::string& dataDir, Log& log);

    std::string PersistentDataPath() const override { return dataDir_; }
    bool Exists(const std::string& path) const override;
    std::optional<std::int64_t> WriteTime(const std::string& path) const override;
    std::string ReadAllText(const std::string& path) const override;
    // A file changed within the last kSettling is given no version.
    std::optional<FileVersion> VersionOf(const std::string& path) const override;
    void WriteAllText(const std::string& path, std::string_view text) override;
    // The replaced file is linked under its version's name, not copied, so that keeping it
    // costs two renames and a link; where the disk has no links it is copied.
    void WriteAllTextKeepingVersions(const std::string& path, std::string_view text, int versions) override;
    void KeepAs(const std::string& path, const std::string& newPath) override;

    // Deletes the temporary files ("Date.xml.tmp-PID-N") that writes cut short by a crash or
    // a kill left in the data directory, except those of a process that is still running
    // (another copy of the game may be writing). Called once at start-up; logs each removal.
    void RemoveStaleTemporaryFiles();

    // Called before each step of every replacement. Tests throw from it to see what a crash
    // at that step leaves behind.
    void SetFaultInjection(std::function<void(WriteStep)> beforeStep) { beforeStep_ = std::move(beforeStep); }

    // Longer than the coarse clock a file's times are taken from (a tick of the kernel), so
    // that a change after a version was given cannot carry the same time stamps.
    static constexpr std::int64_t kSettlingNs = 100'000'000;

private:
    std::string TemporaryPathFor(const std::string& path);
    // Runs `beforeRename` once the new text is safe in its temporary file.
    void Replace(const std::string& path, std::string_view text, const std::function<void()>& beforeRename);
    void KeepVersion(const std::string& path, int versions);

    std::string dataDir_;
    Log& log_;
    std::uint64_t temporaryCount_ = 0;
    std::function<void(WriteStep)> beforeStep_;
};

}  // namespace lootline::engine
