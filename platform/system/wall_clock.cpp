/*
 * Formats system clock times as text through strftime, at whole seconds, in UTC or local time.
 */
#include "platform/system/wall_clock.h"

#include <ctime>

namespace quillet {
namespace {

std::string Format(WallTime time, const char* pattern, bool utc) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    if (utc)
        gmtime_r(&seconds, &parts);
    else
        localtime_r(&seconds, &parts);
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, pattern, &parts);
    // A result that did not fit would have length 0 and give an empty string; the longest pattern
    // here needs 20 characters for a four-digit year.
    return std::string(text, length);
}

}  // namespace

// The Z in a pattern is literal text, so it belongs only with utc set to true.
std::string UtcFileStamp(WallTime time) { return Format(time, "%Y%m%dT%H%M%SZ", true); }
std::string UtcIsoText(WallTime time) { return Format(time, "%Y-%m-%dT%H:%M:%SZ", true); }
std::string LocalDateTimeText(WallTime time) { return Format(time, "%Y-%m-%d %H:%M:%S", false); }

}  // namespace quillet
