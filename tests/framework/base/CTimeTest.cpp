/*
 * Checks that CTime splits a time into local calendar fields and takes the current time from a
 * replaceable clock, or from the system when none is set.
 */
#include "framework/base/CTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Runs the test in a fixed time zone and puts the previous one back afterwards.
class CTimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The value is copied because setenv may invalidate the pointer from getenv.
        if (const char* tz = std::getenv("TZ")) {
            m_previousZone = tz;
        }
        // The sign in a POSIX zone counts westward, so -9 means nine hours ahead of UTC, and
        // 14:59:59 UTC reads 23:59:59.
        setenv("TZ", "JST-9", 1);
        tzset();
    }
    void TearDown() override {
        // The clock is static and would otherwise carry over into later tests.
        CTime::SetClock({});
        if (m_previousZone) {
            setenv("TZ", m_previousZone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    // Empty when TZ was not set at all, which TearDown restores by unsetting it.
    std::optional<std::string> m_previousZone;
};

TEST_F(CTimeTest, AFixedClockGivesItsTimeInLocalFields) {
    CTime::SetClock([] { return std::time_t{1735657199}; });  // 2024-12-31 14:59:59 UTC
    const CTime now = CTime::GetCurrentTime();
    EXPECT_EQ(now.GetTime(), 1735657199);
    EXPECT_EQ(now.GetYear(), 2024);
    EXPECT_EQ(now.GetMonth(), 12);
    EXPECT_EQ(now.GetDay(), 31);
    EXPECT_EQ(now.GetHour(), 23);
    EXPECT_EQ(now.GetMinute(), 59);
    EXPECT_EQ(now.GetSecond(), 59);
    EXPECT_EQ(CTime(1735657200).GetYear(), 2025);  // one second later, a new year in Tokyo
}

TEST_F(CTimeTest, WithoutAClockTheSystemTimeIsUsed) {
    CTime::SetClock([] { return std::time_t{0}; });
    CTime::SetClock({});
    const std::time_t before = std::time(nullptr);
    const std::time_t now = CTime::GetCurrentTime().GetTime();
    EXPECT_GE(now, before);
    EXPECT_LE(now, std::time(nullptr));
}

}  // namespace
