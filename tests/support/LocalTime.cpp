/*
 * Converts a wall clock time to a moment through mktime, which counts years from 1900 and months
 * from 0.
 */
#include "support/LocalTime.h"

std::time_t LocalTime(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond) {
    std::tm when{};
    when.tm_year = nYear - 1900;
    when.tm_mon = nMonth - 1;
    when.tm_mday = nDay;
    when.tm_hour = nHour;
    when.tm_min = nMinute;
    when.tm_sec = nSecond;
    // A negative value makes mktime work out daylight saving itself.
    when.tm_isdst = -1;
    return std::mktime(&when);
}
