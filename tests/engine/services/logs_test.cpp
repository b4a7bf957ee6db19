/*
 * Checks what the three logs write and where, by capturing stderr and reading back the files
 * GameLog keeps. StderrLog prints each message, CapturingLog holds them in memory for other tests
 * to query, and GameLog writes to a file in the data folder and repeats some messages on stderr.
 * The GameLog tests cover the verbose switch, rotation under a size bound, and the fallback when
 * the file cannot be opened. Capturing starts just before the calls under test, so the compared
 * text is exactly what those calls printed.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>

#include "../../support/temp_dir.h"
#include "engine/services/capturing_log.h"
#include "engine/services/game_log.h"
#include "engine/services/stderr_log.h"

namespace lootline::engine {
namespace {

TEST(StderrLog, WritesOneTaggedLinePerMessage) {
    StderrLog log;
    ::testing::internal::CaptureStderr();
    log.Info("<root />");
    log.Warning("low on coins");
    log.Error("cannot read 'Date.xml'");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "[info] <root />\n[warning] low on coins\n[error] cannot read 'Date.xml'\n");
}

TEST(CapturingLog, KeepsEveryMessageWithItsLevelAndForwardsOnlyWhenAsked) {
    CapturingLog log;
    ::testing::internal::CaptureStderr();
    log.Info("saved 3 items");
    log.Error("Roulette.Update on 'Wheel': boom");
    log.Error("second");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    ASSERT_EQ(log.entries().size(), 3u);
    EXPECT_EQ(log.entries()[1].level, LogLevel::Error);
    EXPECT_EQ(log.entries()[1].message, "Roulette.Update on 'Wheel': boom");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    // The text is there, but under Error: a match needs level and text in the same entry.
    EXPECT_FALSE(log.Contains(LogLevel::Info, "boom"));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, ""));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

    // Emptied first, so that the single entry counted at the end can be the forwarded one alone.
    // Forwarding adds the stderr line and does not replace keeping the message.
    log.Clear();
    log.SetForwardToStderr(true);
    ::testing::internal::CaptureStderr();
    log.Warning("forwarded");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[warning] forwarded\n");
    EXPECT_EQ(log.entries().size(), 1u);
}

// Gives an empty string for a file that is missing or empty, so a caller that cares about the
// difference must check that the file exists.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(GameLog, KeepsEveryLineInTheDataFolderAndShowsOnlyWarningsAndErrorsUnlessVerbose) {
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose);
        testing::TempDir dir;
        GameLog log(dir.str(), verbose);
        ::testing::internal::CaptureStderr();
        log.Info("<root />");
        log.Warning("low on coins");
        log.Error("cannot read 'Date.xml'");
        // The switch affects just the info line on stderr; warnings and errors appear either way.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  std::string(verbose ? "[info] <root />\n" : "") +
                      "[warning] low on coins\n[error] cannot read 'Date.xml'\n");
        EXPECT_EQ(log.path(), (dir / "lootline.log").string());
        // Matches the date and time that start each line of the file but are absent from stderr.
        // The actual time is left open, so the test does not depend on the clock.
        const std::string at = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d )";
        const std::regex lines(at + R"(\[info\] <root />\n)" + at + R"(\[warning\] low on coins\n)" + at +
                               R"(\[error\] cannot read 'Date.xml'\n)");
        const std::string text = ReadFile(log.path());
        // regex_match must cover the whole text, so an extra, missing or reordered line fails, not
        // only a misformed one.
        EXPECT_TRUE(std::regex_match(text, lines)) << text;
    }
}

// A detail (the whole inventory file at every write) is kept with `verbose` only: at 200,000
// items it would fill the log at each keep and rotate its history out.
TEST(GameLog, KeepsDetailsOnlyWhenVerbose) {
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose);
        testing::TempDir dir;
        GameLog log(dir.str(), verbose);
        ::testing::internal::CaptureStderr();
        log.Detail("<root />");
        // A detail has no tag of its own: when shown, it reads as an info line.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), verbose ? "[info] <root />\n" : "");
        EXPECT_EQ(ReadFile(log.path()).find("<root />") != std::string::npos, verbose);
    }
}

TEST(GameLog, RotatesItsFileSoThatTheLogStaysBounded) {
    testing::TempDir dir;
    constexpr std::uintmax_t kBound = 1000;
    {
        GameLog log(dir.str(), false, kBound);
        // A line takes 56 to 58 bytes with its time and tag, so 200 of them come to about 11,500
        // bytes. Three files of at most 1000 cannot hold that, so the log has to rotate many times
        // and drop its oldest lines.
        for (int i = 0; i < 200; ++i) log.Info("line " + std::to_string(i) + " of the inventory file");
    }
    const auto file = dir / "lootline.log";
    for (const auto& name : {file, dir / "lootline.log.1", dir / "lootline.log.2"}) {
        // Asserted because file_size throws on a file that is not there.
        ASSERT_TRUE(std::filesystem::exists(name)) << name;
        EXPECT_LE(std::filesystem::file_size(name), kBound) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "lootline.log.3"));
    // The newest line must be in the unnumbered file; higher numbers hold older text.
    EXPECT_NE(ReadFile(file).find("line 199 of"), std::string::npos);
    EXPECT_NE(ReadFile(dir / "lootline.log.1").find("] line "), std::string::npos);

    // A later run appends to what is there, within the same bound.
    GameLog again(dir.str(), false, kBound);
    // The new log finds a file already partly filled, so its size has to count towards the bound
    // from the first message on.
    again.Info("next run");
    EXPECT_NE(ReadFile(file).find("next run"), std::string::npos);
    EXPECT_LE(std::filesystem::file_size(file), kBound);
}

TEST(GameLog, WithoutAWritableFileSaysSoOnceAndSendsEverythingToStderr) {
    testing::TempDir dir;
    std::ofstream(dir / "plain") << "x";  // a file where the data folder should be
    // Built before the capture starts, yet the warning is expected in the captured text, so it
    // must come with the first message and not from the constructor. Info lines then reach stderr
    // although verbose is off, since they have nowhere else to go.
    GameLog log((dir / "plain").string(), false);
    ::testing::internal::CaptureStderr();
    log.Info("first");
    log.Info("second");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "[warning] cannot write the log file '" + (dir / "plain/lootline.log").string() +
                  "'; the whole log goes here\n[info] first\n[info] second\n");
}

}  // namespace
}  // namespace lootline::engine
