#pragma once
// Wall-clock texts for file names and records. Game code reads the game clock instead; these are
// for things that leave the process (logs of services, file names of moved-aside files).
#include <chrono>
#include <string>

namespace quillet {

using WallTime = std::chrono::system_clock::time_point;

// "20250102T030405Z": safe in a file name and sorts by time.
std::string UtcFileStamp(WallTime time);
// "2025-01-02T03:04:05Z".
std::string UtcIsoText(WallTime time);
// "2025-01-02 04:04:05" in the local time zone.
std::string LocalDateTimeText(WallTime time);

}  // namespace quillet
