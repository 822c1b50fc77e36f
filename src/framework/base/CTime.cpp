/*
 * Takes the current time from one replaceable, process-wide clock and splits times into local
 * calendar fields.
 */
#include "framework/base/CTime.h"

#include <utility>

namespace {

std::function<std::time_t()>& Clock() {
    static std::function<std::time_t()> clock;
    return clock;
}

}  // namespace

CTime CTime::GetCurrentTime() {
    const auto& clock = Clock();
    return CTime(clock ? clock() : std::time(nullptr));
}

void CTime::SetClock(std::function<std::time_t()> clock) {
    Clock() = std::move(clock);
}

std::tm CTime::Local() const {
    std::tm local = {};
    // Fills this call's own buffer; plain localtime would return shared static storage.
    localtime_r(&m_time, &local);
    return local;
}
