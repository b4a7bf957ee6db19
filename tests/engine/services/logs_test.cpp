#include <gtest/gtest.h>

#include <string>

#include "engine/services/capturing_log.h"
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
    EXPECT_FALSE(log.Contains(LogLevel::Info, "boom"));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, ""));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

    log.Clear();
    log.SetForwardToStderr(true);
    ::testing::internal::CaptureStderr();
    log.Warning("forwarded");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[warning] forwarded\n");
    EXPECT_EQ(log.entries().size(), 1u);
}

}  // namespace
}  // namespace lootline::engine
