#pragma once
// The log: spdlog's default logger, plus a ring buffer of recent lines that tests and the report read.
// Game code logs with spdlog::debug/info/warn/error directly.
#include <spdlog/spdlog.h>

#include <cstddef>
#include <string>
#include <vector>

namespace quillet {

struct LogLine {
    spdlog::level::level_enum level;
    std::string text;
};

class Log {
public:
    // Installs the default logger (console sink plus the ring buffer). Safe to call again.
    static void Init(spdlog::level::level_enum consoleLevel = spdlog::level::info);
    // Lines kept in the ring buffer, oldest first (at most the last 4096).
    static std::vector<LogLine> Recent();
    static void ClearRecent();
    // Counts of warning and error lines since start (or since ClearRecent).
    static std::size_t WarningCount();
    static std::size_t ErrorCount();
    // True when a recent line at `level` or above contains `fragment`.
    static bool Contains(const std::string& fragment, spdlog::level::level_enum level = spdlog::level::trace);
};

}  // namespace quillet
