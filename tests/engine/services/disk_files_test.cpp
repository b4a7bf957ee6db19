/*
 * Runs DiskFiles against real temporary folders, with a CapturingLog beside it so that warnings
 * and clean-up messages can be checked as well as files. Three sources of failure are used: a
 * fault injection callback that throws at a chosen WriteStep, folder permissions in a child
 * process, and paths where a file or folder is in the way. After a failure the tests look at three
 * things: the text under the real name, the names left in the folder, and the path inside the
 * FileError message. ErrorOf turns that exception into text, and FileNames supplies the listing
 * that shows whether a temporary file stayed behind.
 */
#include "engine/services/disk_files.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <sys/time.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "../../support/temp_dir.h"
#include "engine/services/capturing_log.h"

namespace lootline::engine {
namespace {

using lootline::testing::TempDir;

// The order is whatever the directory iterator yields, so a caller expecting more than one name
// must sort first. Subfolders are listed too, but not entered.
std::vector<std::string> FileNames(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename());
    return names;
}

// Only FileError is caught; anything else escapes and fails the test. The fallback text holds no
// path, so a search for the path in it gives npos and the caller's EXPECT_NE fails when nothing
// was thrown.
template <class F>
std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const FileError& e) {
        return e.what();
    }
    return "(no FileError)";
}

TEST(DiskFiles, AFileGetsAVersionOnceSettledAndAnotherAfterAnyChange) {
    TempDir dir;
    CapturingLog log;
    DiskFiles files(dir.str(), log);
    const std::string path = dir.str() + "/Date.xml";
    // Waits one and a half times the settling period, so that a version is due even if the clocks
    // behind the file times and the sleep differ a little.
    const auto settle = [] {
        std::this_thread::sleep_for(std::chrono::nanoseconds(DiskFiles::kSettlingNs * 3 / 2));
    };
    EXPECT_EQ(files.VersionOf(path), std::nullopt);
    files.WriteAllText(path, "<root />\n");
    // The file exists now but was changed a moment ago. A second change this soon might leave the
    // same times, so no version is given yet.
    EXPECT_EQ(files.VersionOf(path), std::nullopt);
    settle();
    const std::optional<FileVersion> written = files.VersionOf(path);
    ASSERT_TRUE(written);
    // Asking again without a change must give an equal version, otherwise an untouched file would
    // look edited.
    EXPECT_EQ(files.VersionOf(path), written);

    // Rewritten in place to the same size, as an editor might: the times tell it apart.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "<root/>\n\n";
    EXPECT_EQ(files.VersionOf(path), std::nullopt);
    settle();
    const std::optional<FileVersion> edited = files.VersionOf(path);
    ASSERT_TRUE(edited);
    EXPECT_NE(edited, written);
    // Both texts are 9 bytes: 8 and a newline, then 7 and two newlines. With equal sizes, the
    // inequality above cannot have come from the size.
    EXPECT_EQ(edited->size, written->size);
}

TEST(DiskFiles, CreatesTheDataDirAndReplacesWholeFiles) {
    TempDir dir;
    CapturingLog log;
    const std::string dataDir = dir.str() + "/a/b";
    // Two levels of folder are missing here, and the trailing slash must not survive into
    // PersistentDataPath, since callers append "/Date.xml" to it.
    DiskFiles files(dataDir + "/", log);
    EXPECT_EQ(files.PersistentDataPath(), dataDir);
    EXPECT_TRUE(std::filesystem::is_directory(dataDir));

    const std::string path = files.PersistentDataPath() + "/Date.xml";
    EXPECT_FALSE(files.Exists(path));
    // The longer text comes first on purpose: 19 bytes, then 6. Writing over the old bytes without
    // truncating would leave 13 of them after "second".
    files.WriteAllText(path, "a longer first text");
    files.WriteAllText(path, "second");
    EXPECT_TRUE(files.Exists(path));
    EXPECT_EQ(files.ReadAllText(path), "second");
    files.WriteAllText(path, "");
    EXPECT_EQ(files.ReadAllText(path), "");
    EXPECT_EQ(FileNames(dataDir), std::vector<std::string>{"Date.xml"});

    // When it was written, for the offer of a kept version; none for a file that is not there.
    const timeval written[2] = {{1767225600, 0}, {1767225600, 0}};
    // Sets access and modification time alike to a whole second, so the result can be compared
    // exactly.
    ASSERT_EQ(::utimes(path.c_str(), written), 0);
    EXPECT_EQ(files.WriteTime(path), 1767225600);
    EXPECT_EQ(files.WriteTime(path + ".1"), std::nullopt);
}

TEST(DiskFiles, AFaultBeforeTheRenameFailsTheWriteAndLeavesTheOldTextWholeAndNoTemporaryFile) {
    for (const WriteStep failing :
         {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Close, WriteStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(failing));
        TempDir dir;
        CapturingLog log;
        DiskFiles files(dir.str(), log);
        const std::string path = dir.str() + "/Date.xml";
        files.WriteAllText(path, "old");

        std::vector<WriteStep> seen;
        // Installed after "old" is written, so `seen` records the steps of the second write alone.
        files.SetFaultInjection([&](WriteStep s) {
            seen.push_back(s);
            // This is a plain runtime_error, which ErrorOf does not catch; the test passes only if
            // DiskFiles rethrows it as a FileError carrying both the path and this text.
            if (s == failing) throw std::runtime_error("power cut");
        });
        const std::string error = ErrorOf([&] { files.WriteAllText(path, "new"); });

        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find("power cut"), std::string::npos) << error;
        EXPECT_EQ(seen.back(), failing);
        // Ties the enumerator values to the order of the steps, counted from zero: a step with
        // value 2 must be the third one seen. Reordering WriteStep, or adding a step in between,
        // breaks this.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(failing) + 1);
        EXPECT_EQ(files.ReadAllText(path), "old");
        EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"Date.xml"});
    }
}

// Once the new file has its name the write has happened: the game must not act on it twice
// (pay again, append again) because the folder's own sync then failed, as it does in a
// folder the game may write but not read.
TEST(DiskFiles, AFolderSyncThatFailsAfterTheRenameIsAWarningNotAFailedWrite) {
    TempDir dir;
    CapturingLog log;
    DiskFiles files(dir.str(), log);
    const std::string path = dir.str() + "/Date.xml";
    files.WriteAllText(path, "old");
    files.SetFaultInjection([](WriteStep s) {
        if (s == WriteStep::SyncDir) throw std::runtime_error("permission denied");
    });

    EXPECT_NO_THROW(files.WriteAllText(path, "new"));
    EXPECT_EQ(files.ReadAllText(path), "new");
    EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"Date.xml"});
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, path)) << log.entries().at(0).message;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "permission denied"));
    // Together with the count above, this shows that the warning is the sole message, with no
    // error logged beside it.
    EXPECT_EQ(log.entries().size(), 1u);
}

// The same without any injection, as a player meets it: a folder the game may write in and
// enter but not read (mode 0300), where the folder cannot be opened to sync it.
TEST(DiskFilesDeathTest, AWriteIntoAFolderThatCannotBeReadSucceedsWithAWarning) {
    TempDir dir;
    const std::string data = dir.str() + "/data";
    std::filesystem::create_directory(data);
    const bool root = ::geteuid() == 0;
    if (root) {
        // The child gives up root for this id, and the mode set below grants rights to the owner
        // alone, so the folder has to belong to that id first.
        ASSERT_EQ(::chown(data.c_str(), 65534, 65534), 0);
    }
    std::filesystem::permissions(data,
                                 std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
    // Runs in the child process of the death test and reports through its exit code: 0 when text
    // and warnings are right, 1 when they are not, 3 when root could not be given up.
    const auto writeAsThePlayer = [&] {
        // Root may read any folder, so a root test steps down to the folder's owner, nobody.
        if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
        CapturingLog log;
        DiskFiles files(data, log);
        files.WriteAllText(data + "/Date.xml", "<root />");
        files.WriteAllText(data + "/Date.xml", "<root>kept</root>");
        const bool whole = files.ReadAllText(data + "/Date.xml") == "<root>kept</root>";
        // One warning for each of the two writes, since each tries to sync the folder anew.
        const bool warned =
            log.Count(LogLevel::Warning) == 2 && log.Contains(LogLevel::Warning, "cannot sync the folder");
        std::_Exit(whole && warned ? 0 : 1);
    };
    EXPECT_EXIT(writeAsThePlayer(), ::testing::ExitedWithCode(0), "");
    // Gives the owner read access back, without which the folder could not be listed and so not
    // emptied.
    std::filesystem::permissions(data, std::filesystem::perms::owner_all);
}

// A process id that no process has now: a child's, once it has ended.
pid_t EndedProcessId() {
    const pid_t child = ::fork();
    // The child leaves by _exit, which skips the exit handlers and stream flushing it inherited.
    // The parent must then wait for it, because an ended child keeps its id until it is reaped.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(DiskFiles, RemovesTemporaryFilesThatInterruptedWritesLeftButNotThoseOfARunningCopy) {
    TempDir dir;
    CapturingLog log;
    const std::string dead = std::to_string(EndedProcessId());
    // The parent process is certainly alive and is not this one, so its id marks files that
    // another running copy may still be writing.
    const std::string running = std::to_string(::getppid());
    const std::string self = std::to_string(::getpid());
    // Files under our own id count as stale too: this process has written nothing here yet, so an
    // earlier one with the same number left them. The -wal and -shm companions of a temporary
    // database go as well.
    const std::vector<std::string> stale = {
        "Date.xml.tmp-" + dead + "-0", "Date.xml.tmp-" + dead + "-17", "Date.xml.tmp-" + self + "-3",
        "prefs.sqlite3.1.tmp-" + dead + "-0-wal", "prefs.sqlite3.1.tmp-" + dead + "-0-shm"};
    // Besides files of a running process, these are near misses that must stay: no id at all, an
    // id that is not a number (12x), no dash after .tmp, and a suffix that merely begins with
    // -wal.
    const std::vector<std::string> kept = {"Date.xml",
                                           "Date.xml.tmp-" + running + "-0",
                                           "Date.xml.tmp-",
                                           "Date.xml.tmp-12x-0",
                                           "notes.tmp",
                                           "prefs.sqlite3",
                                           "prefs.sqlite3.1.tmp-" + running + "-0-wal",
                                           "prefs.sqlite3.1.tmp-" + dead + "-0-walrus"};
    for (const auto& name : stale) std::ofstream(dir / name) << "<root>";
    for (const auto& name : kept) std::ofstream(dir / name) << "x";

    DiskFiles files(dir.str(), log);
    files.RemoveStaleTemporaryFiles();

    std::vector<std::string> left = FileNames(dir.path());
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
    for (const auto& name : stale) EXPECT_TRUE(log.Contains(LogLevel::Info, name)) << name;
}

TEST(DiskFiles, RealFailuresNameThePathAndLeaveNothingBehind) {
    TempDir dir;
    CapturingLog log;
    DiskFiles files(dir.str(), log);

    const std::string missing = dir.str() + "/missing.xml";
    EXPECT_NE(ErrorOf([&] { files.ReadAllText(missing); }).find(missing), std::string::npos);

    // A folder in the target's place cannot be renamed over.
    const std::string folder = dir.str() + "/Date.xml";
    std::filesystem::create_directory(folder);
    EXPECT_NE(ErrorOf([&] { files.WriteAllText(folder, "new"); }).find(folder), std::string::npos);
    EXPECT_NE(ErrorOf([&] { files.ReadAllText(folder); }).find(folder), std::string::npos);
    // The failed write must neither remove the folder nor leave its temporary file beside it.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"Date.xml"});

    const std::string underAFile = dir.str() + "/plain/data";
    files.WriteAllText(dir.str() + "/plain", "x");
    // The parent of this path is a regular file, so the folder cannot be created and the
    // constructor itself must throw.
    EXPECT_NE(ErrorOf([&] { DiskFiles cannot(underAFile, log); }).find(underAFile), std::string::npos);
}

}  // namespace
}  // namespace lootline::engine
