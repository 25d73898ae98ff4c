/*
 * Answers which day it is from a replaceable source function, or from the system clock's local
 * date while none is set.
 */
#include "core/daily/daily_clock.h"

namespace quillet {
namespace {

std::function<CalendarDate()>& Source() {
    static std::function<CalendarDate()> source;
    return source;
}

}  // namespace

CalendarDate DailyClock::Today() {
    if (Source()) return Source()();
    return LocalDateOf(std::chrono::system_clock::now());
}

void DailyClock::Set(std::function<CalendarDate()> today) { Source() = std::move(today); }

}  // namespace quillet
