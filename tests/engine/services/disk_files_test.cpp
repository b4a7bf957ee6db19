#include "engine/services/disk_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../support/temp_dir.h"

namespace lootline::engine {
namespace {

using lootline::testing::TempDir;

std::vector<std::string> FileNames(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename());
    return names;
}

template <class F>
std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const FileError& e) {
        return e.what();
    }
    return "(no FileError)";
}

TEST(DiskFiles, CreatesTheDataDirAndReplacesWholeFiles) {
    TempDir dir;
    const std::string dataDir = dir.str() + "/a/b";
    DiskFiles files(dataDir + "/");
    EXPECT_EQ(files.PersistentDataPath(), dataDir);
    EXPECT_TRUE(std::filesystem::is_directory(dataDir));

    const std::string path = files.PersistentDataPath() + "/Date.xml";
    EXPECT_FALSE(files.Exists(path));
    files.WriteAllText(path, "a longer first text");
    files.WriteAllText(path, "second");
    EXPECT_TRUE(files.Exists(path));
    EXPECT_EQ(files.ReadAllText(path), "second");
    files.WriteAllText(path, "");
    EXPECT_EQ(files.ReadAllText(path), "");
    EXPECT_EQ(FileNames(dataDir), std::vector<std::string>{"Date.xml"});
}

TEST(DiskFiles, AFaultAtAnyStepLeavesTheOldOrTheNewTextWholeAndNoTemporaryFile) {
    struct Case {
        WriteStep step;
        const char* left;
    };
    for (const Case& c :
         {Case{WriteStep::Open, "old"}, Case{WriteStep::Write, "old"}, Case{WriteStep::Sync, "old"},
          Case{WriteStep::Close, "old"}, Case{WriteStep::Rename, "old"}, Case{WriteStep::SyncDir, "new"}}) {
        SCOPED_TRACE(static_cast<int>(c.step));
        TempDir dir;
        DiskFiles files(dir.str());
        const std::string path = dir.str() + "/Date.xml";
        files.WriteAllText(path, "old");

        std::vector<WriteStep> seen;
        files.SetFaultInjection([&](WriteStep s) {
            seen.push_back(s);
            if (s == c.step) throw std::runtime_error("power cut");
        });
        const std::string error = ErrorOf([&] { files.WriteAllText(path, "new"); });

        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find("power cut"), std::string::npos) << error;
        EXPECT_EQ(seen.back(), c.step);
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.step) + 1);
        EXPECT_EQ(files.ReadAllText(path), c.left);
        EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"Date.xml"});
    }
}

TEST(DiskFiles, RealFailuresNameThePathAndLeaveNothingBehind) {
    TempDir dir;
    DiskFiles files(dir.str());

    const std::string missing = dir.str() + "/missing.xml";
    EXPECT_NE(ErrorOf([&] { files.ReadAllText(missing); }).find(missing), std::string::npos);

    // A folder in the target's place cannot be renamed over.
    const std::string folder = dir.str() + "/Date.xml";
    std::filesystem::create_directory(folder);
    EXPECT_NE(ErrorOf([&] { files.WriteAllText(folder, "new"); }).find(folder), std::string::npos);
    EXPECT_NE(ErrorOf([&] { files.ReadAllText(folder); }).find(folder), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"Date.xml"});

    const std::string underAFile = dir.str() + "/plain/data";
    files.WriteAllText(dir.str() + "/plain", "x");
    EXPECT_NE(ErrorOf([&] { DiskFiles cannot(underAFile); }).find(underAFile), std::string::npos);
}

}  // namespace
}  // namespace lootline::engine
