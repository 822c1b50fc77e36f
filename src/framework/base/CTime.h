#pragma once
#include <ctime>
#include <functional>

// A point in time, read in local time. The current time comes from a clock that tests fix.
class CTime {
  public:
    CTime() = default;
    explicit CTime(std::time_t t) : m_time(t) {}

    static CTime GetCurrentTime();
    // Replaces the clock (an empty function restores the system clock).
    static void SetClock(std::function<std::time_t()> clock);

    std::time_t GetTime() const noexcept { return m_time; }
    int GetYear() const { return Local().tm_year + 1900; }
    int GetMonth() const { return Local().tm_mon + 1; }
    int GetDay() const { return Local().tm_mday; }
    int GetHour() const { return Local().tm_hour; }
    int GetMinute() const { return Local().tm_min; }
    int GetSecond() const { return Local().tm_sec; }

  private:
    std::tm Local() const;
    std::time_t m_time = 0;
};
