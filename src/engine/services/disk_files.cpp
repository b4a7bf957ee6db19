/*
 * Reads, replaces, versions and cleans up files with POSIX calls. Both writing methods go through
 * Replace, which fills a temporary file, syncs it and renames it over the target; the versioned
 * one passes KeepVersion as a callback that runs just before the rename. KeepVersion shifts the
 * numbered copies and ends in KeepAs, which falls back on WriteAllText when the disk refuses a
 * link, so one Replace can run inside another. The names TemporaryPathFor builds are the ones
 * WriterOf takes apart for the start-up clean-up, so the two must change together.
 */
#include "engine/services/disk_files.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <time.h>
#include <unistd.h>
#include <utility>

namespace lootline::engine {
namespace {

// Takes no built strings as arguments, so that nothing can change errno before it is read.
[[noreturn]] void ThrowErrno(const char* what, const std::string& subject = {}) {
    const int error = errno;
    throw std::system_error(error, std::generic_category(),
                            subject.empty() ? std::string(what) : what + (" '" + subject + "'"));
}

// Closes the descriptor unless it was handed back with Release.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }

    int get() const { return fd_; }
    // Gives up ownership: the destructor then sees -1 and closes nothing, so the caller can close
    // the descriptor itself and check the result.
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Returns a negative value with errno set on failure, and leaves it to the caller to throw. A
// signal that interrupts the call only makes it start again.
int Open(const std::string& path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

void WriteFully(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("write failed");
        }
        // A write may take only part of the text: if 4 of 10 bytes went out, the next round sends
        // the remaining 6.
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare name such as "Date.xml" has no parent part, and an empty path cannot be opened for
    // the folder sync, so it stands for the current folder.
    return folder.empty() ? "." : folder;
}

// "/data//" becomes "/data"; the size check keeps the root "/" from becoming empty.
std::string WithoutTrailingSeparators(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

constexpr std::string_view kTemporaryMark = ".tmp-";

// The process that made a temporary file named "NAME.tmp-PID-N", or one of the files SQLite
// keeps beside a database of that name ("-wal", "-shm", "-journal"); none when the name is not
// one of ours.
std::optional<pid_t> WriterOf(std::string_view name) {
    // Searched from the end, as the file's own name may contain the mark too. For
    // "Date.xml.tmp-812-3-wal" the rest is "812-3-wal", then "812-3" without the side name, which
    // gives process 812 and count 3.
    const auto mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0) return std::nullopt;
    std::string_view rest = name.substr(mark + kTemporaryMark.size());
    for (std::string_view side : {"-wal", "-shm", "-journal"}) {
        if (rest.ends_with(side)) rest.remove_suffix(side.size());
    }
    const auto dash = rest.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    // Accepts only a number that fills the whole piece: "12x", an empty piece and a value too
    // large for its type are all refused, so a file that merely resembles a temporary one is not
    // taken for it.
    const auto whole = [](std::string_view digits, auto& value) {
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return !digits.empty() && error == std::errc{} && end == digits.data() + digits.size();
    };
    pid_t pid = 0;
    std::uint64_t count = 0;
    // A process id of zero or below must not get through, because kill would take it for a group
    // of processes.
    if (!whole(rest.substr(0, dash), pid) || !whole(rest.substr(dash + 1), count) || pid <= 0)
        return std::nullopt;
    return pid;
}

// Signal 0 delivers nothing and only checks that the process exists; EPERM means it does but
// belongs to another user. Our own id counts as not running: at start-up, a file that bears it was
// left by an earlier process with the same id.
bool IsRunning(pid_t pid) { return pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM); }

}  // namespace

DiskFiles::DiskFiles(const std::string& dataDir, Log& log)
    : dataDir_(WithoutTrailingSeparators(dataDir)), log_(log) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    if (ec) throw FileError("cannot create the data directory '" + dataDir_ + "': " + ec.message());
}

// A path that cannot be examined, for example for lack of permission, counts as missing.
bool DiskFiles::Exists(const std::string& path) const {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

std::optional<FileVersion> DiskFiles::VersionOf(const std::string& path) const {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    const auto ns = [](const timespec& t) { return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; };
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t changed = ns(info.st_ctim);
    // Measured from the later of the two times, so setting the modification time back does not
    // hide a recent change. A file changed 40 ms ago gets no version, one changed 100 ms ago does;
    // a time stamp in the future gives a negative age and so no version.
    if (ns(now) - std::max(ns(info.st_mtim), changed) < kSettlingNs) return std::nullopt;
    return FileVersion{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                       static_cast<std::int64_t>(info.st_size), ns(info.st_mtim), changed};
}

std::optional<std::int64_t> DiskFiles::WriteTime(const std::string& path) const {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return static_cast<std::int64_t>(status.st_mtime);
}

std::string DiskFiles::ReadAllText(const std::string& path) const {
    try {
        Descriptor file(Open(path, O_RDONLY));
        if (file.get() < 0) ThrowErrno("open failed");
        std::string text;
        struct stat info {};
        // The size is only a hint that saves reallocations. The loop below reads until the end of
        // the file, so a file that grows meanwhile or reports no size is still read whole.
        if (::fstat(file.get(), &info) == 0 && info.st_size > 0)
            text.reserve(static_cast<std::size_t>(info.st_size));
        char buffer[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) continue;
                ThrowErrno("read failed");
            }
            if (n == 0) return text;
            text.append(buffer, static_cast<std::size_t>(n));
        }
    } catch (const std::system_error& e) {
        throw FileError("cannot read '" + path + "': " + e.what());
    }
}

std::string DiskFiles::TemporaryPathFor(const std::string& path) {
    // The process id keeps two running copies of the game apart; the count, two writes of
    // the same file in one process.
    return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(temporaryCount_++);
}

void DiskFiles::WriteAllText(const std::string& path, std::string_view text) { Replace(path, text, {}); }

void DiskFiles::WriteAllTextKeepingVersions(const std::string& path, std::string_view text, int versions) {
    Replace(path, text, [&] {
        if (beforeStep_) beforeStep_(WriteStep::KeepVersion);
        KeepVersion(path, versions);
    });
}

void DiskFiles::KeepVersion(const std::string& path, int versions) {
    struct stat current {};
    struct stat newest {};
    // With no file in place yet there is nothing to keep, so a first write makes no version.
    if (versions <= 0 || ::stat(path.c_str(), &current) != 0) return;
    const auto version = [&](int n) { return path + "." + std::to_string(n); };
    // Version 1 is already the current file under a second name when an earlier write stopped
    // between the link and the rename. Shifting again would use up a version for the same text.
    if (::stat(version(1).c_str(), &newest) == 0 && newest.st_dev == current.st_dev &&
        newest.st_ino == current.st_ino)
        return;
    // Oldest first, so that a stop between two renames loses no version but the one given up.
    for (int n = versions - 1; n >= 1; --n) {
        // With three versions, 2 moves over 3 and then 1 moves to 2, which leaves 1 free. A
        // missing version is just a gap in the row and is skipped.
        if (::rename(version(n).c_str(), version(n + 1).c_str()) != 0 && errno != ENOENT)
            ThrowErrno("cannot move an older version", version(n));
    }
    // With a single version the loop above does not run, and a link cannot replace an existing
    // name, so the old one has to go first.
    if (versions == 1 && ::unlink(version(1).c_str()) != 0 && errno != ENOENT)
        ThrowErrno("cannot give up the oldest version", version(1));
    KeepAs(path, version(1));
}

void DiskFiles::KeepAs(const std::string& path, const std::string& newPath) {
    // A folder where the file should be has no second name to take and no text to copy: it is
    // moved to the new name, which leaves the file's own name free for what replaces it.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored) && !Exists(newPath)) {
        if (::rename(path.c_str(), newPath.c_str()) != 0) {
            try {
                ThrowErrno("cannot move the folder to", newPath);
            } catch (const std::system_error& e) {
                throw FileError("cannot keep '" + path + "': " + e.what());
            }
        }
        const std::string folder = FolderOf(newPath);
        Descriptor dir(Open(folder, O_RDONLY | O_DIRECTORY));
        if (dir.get() < 0 || ::fsync(dir.get()) != 0)
            log_.Warning("moved '" + path + "' to '" + newPath + "', but a power cut could still undo it");
        return;
    }
    // The link leaves the file under both names; a later rename over the first name leaves the old
    // text reachable under the second.
    if (::link(path.c_str(), newPath.c_str()) == 0) return;
    const int error = errno;
    const bool noLinks = error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == EXDEV ||
                         error == EMLINK || error == ENOSYS;
    // Only a disk that cannot link leads to the copy below. A new name already taken is an error
    // in either case, since the copy would overwrite it.
    if (!noLinks || Exists(newPath)) {
        // Exists may have changed errno, which ThrowErrno reads, so the link's own error is put
        // back.
        errno = error;
        try {
            ThrowErrno("cannot keep a copy as", newPath);
        } catch (const std::system_error& e) {
            throw FileError("cannot keep '" + path + "': " + e.what());
        }
    }
    WriteAllText(newPath, ReadAllText(path));
}

void DiskFiles::Replace(const std::string& path, std::string_view text,
                        const std::function<void()>& beforeRename) {
    const std::string temporary = TemporaryPathFor(path);
    const auto step = [&](WriteStep s) {
        if (beforeStep_) beforeStep_(s);
    };
    bool created = false;
    bool renamed = false;
    try {
        step(WriteStep::Open);
        // O_EXCL refuses a name that already exists; created then stays false, and the handler
        // below does not delete a file this call did not make.
        Descriptor file(Open(temporary, O_WRONLY | O_CREAT | O_EXCL, 0666));
        if (file.get() < 0) ThrowErrno("cannot create the temporary file", temporary);
        created = true;
        step(WriteStep::Write);
        WriteFully(file.get(), text);
        step(WriteStep::Sync);
        // The text must reach the disk before the rename does, or a power cut could leave the
        // target's name on an incomplete file.
        if (::fsync(file.get()) != 0) ThrowErrno("fsync failed");
        step(WriteStep::Close);
        // Closed by hand because close can still report a failed write, which the destructor would
        // ignore.
        if (::close(file.Release()) != 0) ThrowErrno("close failed");
        // Versions are shifted only now, so a full disk or a failed sync leaves them as they were.
        // If this throws, the temporary file is removed and the rename does not happen.
        if (beforeRename) beforeRename();
        step(WriteStep::Rename);
        if (::rename(temporary.c_str(), path.c_str()) != 0)
            ThrowErrno("cannot rename the temporary file", temporary);
        renamed = true;
    } catch (const std::exception& e) {
        if (created && !renamed) ::unlink(temporary.c_str());
        throw FileError("cannot write '" + path + "': " + e.what());
    }
    // NOTE: the new text is in place and every later read sees it, so from here on nothing
    // throws. Until the folder is synced the rename may not survive a power cut, which is worth
    // a warning but does not undo the write.
    try {
        step(WriteStep::SyncDir);
        const std::string folder = FolderOf(path);
        Descriptor dir(Open(folder, O_RDONLY | O_DIRECTORY));
        if (dir.get() < 0 || ::fsync(dir.get()) != 0) ThrowErrno("cannot sync the folder", folder);
    } catch (const std::exception& e) {
        log_.Warning("wrote '" + path + "', but a power cut could still undo it: " + e.what());
    }
}

// Looks only at the data directory itself, not its subfolders. It must run before this process
// writes there, as files with its own id count as stale.
void DiskFiles::RemoveStaleTemporaryFiles() {
    const std::string why = "', left by a write that was cut short";
    try {
        for (const auto& entry : std::filesystem::directory_iterator(dataDir_)) {
            const std::optional<pid_t> writer = WriterOf(entry.path().filename().string());
            if (!writer || IsRunning(*writer)) continue;
            std::error_code error;
            // When the file has meanwhile vanished, remove returns false without an error, and
            // nothing is logged.
            if (std::filesystem::remove(entry.path(), error))
                log_.Info("removed '" + entry.path().string() + why);
            else if (error)
                log_.Warning("cannot remove '" + entry.path().string() + why + ": " + error.message());
        }
    } catch (const std::filesystem::filesystem_error& e) {
        log_.Warning("cannot look for files left by writes that were cut short: " + std::string(e.what()));
    }
}

}  // namespace lootline::engine
