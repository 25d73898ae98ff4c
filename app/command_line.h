#pragma once
// The command line of quillet.
#include <optional>
#include <string>

namespace quillet {

struct AppOptions {
    bool headless = false;
    std::string dataDir;
    std::optional<unsigned> seed;
    std::optional<float> fixedDt;
    std::optional<unsigned long long> frames;
    std::string scene = "0_Splash";
    bool bot = false;
    std::string replayFile;
    std::string recordFile;
    std::string screenshotFile;
    std::string reportFile;
    bool notifications = false;
    bool fullscreen = false;
};

// Parses argv into options. Returns an exit status when the program should stop now (--help and
// --version: 0, bad arguments: 2 after printing the usage), nothing when it should run.
std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& options);

}  // namespace quillet
