#pragma once
// Moments for the test clocks, given as the user's wall clock shows them.
#include <ctime>

// The local time of that day and hour, daylight saving as the time zone has it then.
std::time_t LocalTime(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond);
