#include "app/commands/tool_scene.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace lootline::testing {
namespace {

std::filesystem::path Scratch() {
    return std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
}

// A tool stopped before its end cannot remove its folder of a hundred megabytes; the next tool
// does, and leaves the folders of tools still running.
TEST(ToolScene, AToolRemovesTheFoldersThatStoppedToolsLeft) {
    const pid_t gone = ::fork();
    if (gone == 0) std::_Exit(0);
    ::waitpid(gone, nullptr, 0);
    const auto left = Scratch() / ("lootline-tool-" + std::to_string(gone) + "-1-2");
    const auto running = Scratch() / ("lootline-tool-" + std::to_string(::getppid()) + "-1-2");
    std::filesystem::create_directories(left / "inside");
    std::filesystem::create_directories(running);
    { ToolScene scene("", 1); }
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_TRUE(std::filesystem::exists(running));
    std::filesystem::remove_all(running);
}

}  // namespace
}  // namespace lootline::testing
