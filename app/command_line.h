#pragma once
// The command line of quillet.
#include <cstdint>
#include <optional>
#include <string>

namespace quillet {

struct AppOptions {
    bool headless = false;
    std::string dataDir;
    std::optional<std::uint64_t> seed;
    std::optional<float> fixedDt;  // above 0, at most 1 s
    std::optional<std::uint64_t> frames;  // 1 to 2^63 - 1
    std::string scene = "0_Splash";
    bool bot = false;
    std::string replayFile;
    std::string recordFile;
    std::string screenshotFile;
    std::string reportFile;
    bool notifications = false;
    bool fullscreen = false;
    std::string game;  // --game: the identifier of the game the play scene hosts
    std::string language;  // --lang: a language code for this run, or empty
    int textSize = 0;      // --text-size: percent for this run, or 0
    bool daily = false;     // --daily: the play scene hosts the daily challenge of its games
    std::string dailyDate;  // --daily-date: the day the daily challenge takes, "YYYY-MM-DD" (checked)
};

// Parses argv into options. Returns an exit status when the program should stop now (--help and
// --version: 0, bad arguments: 2 after printing the usage), nothing when it should run.
std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& options);

}  // namespace quillet
