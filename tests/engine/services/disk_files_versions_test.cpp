// The versions a write keeps of the file it replaces: links under numbered names, moved along
// only once the new text is safe, never a version twice.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>

#include "../../support/temp_dir.h"
#include "engine/services/capturing_log.h"
#include "engine/services/disk_files.h"

namespace lootline::engine {
namespace {

using lootline::testing::TempDir;

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ino_t Inode(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

class Versions : public ::testing::Test {
protected:
    // What PATH and PATH.1 ... PATH.4 hold, "-" for a file that is not there.
    std::string State() {
        std::string state = Read(path);
        for (int n = 1; n <= 4; ++n) {
            const std::string version = path + "." + std::to_string(n);
            state += " " + (std::filesystem::exists(version) ? Read(version) : std::string("-"));
        }
        return state;
    }

    TempDir dir;
    CapturingLog log;
    DiskFiles files{dir.str(), log};
    const std::string path = dir.str() + "/Date.xml";
};

TEST_F(Versions, EachWriteKeepsTheFileItReplacesAsTheNewestOfThree) {
    files.WriteAllTextKeepingVersions(path, "a", 3);
    EXPECT_EQ(State(), "a - - - -");
    const ino_t first = Inode(path);
    files.WriteAllTextKeepingVersions(path, "b", 3);
    EXPECT_EQ(State(), "b a - - -");
    // The version is the replaced file itself under a second name, not a copy of it.
    EXPECT_EQ(Inode(path + ".1"), first);
    files.WriteAllTextKeepingVersions(path, "c", 3);
    files.WriteAllTextKeepingVersions(path, "d", 3);
    EXPECT_EQ(State(), "d c b a -");
    files.WriteAllTextKeepingVersions(path, "e", 3);
    EXPECT_EQ(State(), "e d c b -");
    // A write that keeps nothing leaves the versions as they are.
    files.WriteAllTextKeepingVersions(path, "f", 0);
    EXPECT_EQ(State(), "f d c b -");
}

TEST_F(Versions, AFailedWriteLeavesTheFileAndItsVersionsConsistent) {
    for (const WriteStep failing : {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Close,
                                    WriteStep::KeepVersion, WriteStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(failing));
        TempDir here;
        DiskFiles disk(here.str(), log);
        const std::string file = here.str() + "/Date.xml";
        for (const char* text : {"a", "b", "c"}) disk.WriteAllTextKeepingVersions(file, text, 3);
        disk.SetFaultInjection([&](WriteStep s) {
            if (s == failing) throw std::runtime_error("power cut");
        });
        EXPECT_THROW(disk.WriteAllTextKeepingVersions(file, "d", 3), FileError);
        disk.SetFaultInjection({});
        EXPECT_EQ(Read(file), "c");
        // Before the versions move, nothing moved; after, the newest version is the file
        // itself, which the next write does not keep a second time.
        const bool moved = failing == WriteStep::Rename;
        EXPECT_EQ(Read(file + ".1"), moved ? "c" : "b");
        EXPECT_EQ(Read(file + ".2"), moved ? "b" : "a");
        disk.WriteAllTextKeepingVersions(file, "d", 3);
        EXPECT_EQ(Read(file), "d");
        EXPECT_EQ(Read(file + ".1"), "c");
        EXPECT_EQ(Read(file + ".2"), "b");
        EXPECT_EQ(Read(file + ".3"), "a");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(here.path()), {}), 4);
    }
}

TEST_F(Versions, KeepAsGivesASecondNameAndNeverOverwrites) {
    files.WriteAllText(path, "unreadable");
    files.KeepAs(path, path + ".unreadable-1");
    files.WriteAllText(path, "restored");
    EXPECT_EQ(Read(path + ".unreadable-1"), "unreadable");
    EXPECT_THROW(files.KeepAs(path, path + ".unreadable-1"), FileError);
    EXPECT_EQ(Read(path + ".unreadable-1"), "unreadable");
}

}  // namespace
}  // namespace lootline::engine
