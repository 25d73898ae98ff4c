// The whole app under random input: taps, drags, arrow keys and back presses over every scene, with a
// fixed seed. Nothing may crash, no sanitizer may complain and no error may be logged but the ones the
// game raises on purpose. Each scene runs in a fresh process (a fork of this one) through RunApp, as
// the quillet program runs it.
//
// 20,000 frames in all by default; QUILLET_MONKEY_FRAMES sets another total (100,000 or more for a
// long run).
#include "app/app.h"
#include "platform/engine/log.h"
#include "tests/app/app_process.h"
#include "tests/app/child_process.h"
#include "tests/app/monkey_input.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

namespace quillet::testing {
namespace {

// Errors the game logs on purpose; any other error line fails the run.
constexpr std::array<std::string_view, 1> kPrescribedErrors = {
    "Current theme has not enough ring colors",
};

constexpr int kUnprescribedErrorsStatus = 24;

unsigned long long TotalFrames() {
    if (const char* text = std::getenv("QUILLET_MONKEY_FRAMES")) {
        const unsigned long long frames = std::strtoull(text, nullptr, 10);
        if (frames > 0) return frames;
    }
    return 20000;
}

bool Prescribed(const std::string& text) {
    for (const auto fragment : kPrescribedErrors)
        if (text.find(fragment) != std::string::npos) return true;
    return false;
}

// In the child: runs the app, then writes every error line that was not prescribed to `errorsFile`.
int RunAppAndCheckErrors(const AppOptions& options, const std::filesystem::path& errorsFile) {
    Log::Init();
    Log::ClearRecent();
    const int status = RunApp(options);
    if (status != 0) return status;
    std::ofstream out(errorsFile);
    std::size_t seen = 0, unprescribed = 0;
    for (const auto& line : Log::Recent()) {
        if (line.level < spdlog::level::err) continue;
        ++seen;
        if (Prescribed(line.text)) continue;
        ++unprescribed;
        out << line.text << "\n";
    }
    if (Log::ErrorCount() > seen) {
        out << (Log::ErrorCount() - seen) << " more error lines went past the log's memory\n";
        ++unprescribed;
    }
    return unprescribed ? kUnprescribedErrorsStatus : 0;
}

struct RunSummary {
    unsigned long long frames = 0;
    std::string trail;  // the scenes in the order they became active
};

RunSummary ReadReport(const std::filesystem::path& report) {
    RunSummary summary;
    const auto json = nlohmann::json::parse(ReadFile(report), nullptr, false);
    if (!json.is_object()) return summary;
    summary.frames = json.value("frames", 0ull);
    for (const auto& scene : json.value("scenes", nlohmann::json::array()))
        summary.trail += (summary.trail.empty() ? "" : " > ") + scene.get<std::string>();
    return summary;
}

struct SceneCase {
    const char* scene;
    std::uint32_t seed;
    bool bot;  // the flow bot plays along, taking the monkey through every scene in turn
};

// The title needs no run of its own: the splash passes through it on the way home.
constexpr SceneCase kScenes[] = {
    {"0_Splash", 101, false}, {"2_Home", 202, false}, {"3_Play", 303, false},
    {"4_Result", 404, false}, {"0_Splash", 505, true},
};

// A monkey may quit the game through its exit popup; the game is then started again in the same
// scene and data folder (so restoring what it saved is tested too) until the frames are played.
TEST(Monkey, RandomInputInEverySceneCrashesNothingAndLogsNoError) {
    const unsigned long long framesPerScene = TotalFrames() / std::size(kScenes);
    for (const auto& c : kScenes) {
        SCOPED_TRACE(std::string(c.scene) + (c.bot ? " with the bot" : ""));
        const auto dir = FreshDir("monkey-" + std::to_string(c.seed));
        unsigned long long played = 0;
        for (std::uint32_t start = 0; played < framesPerScene; ++start) {
            const std::uint32_t seed = c.seed + 7919 * start;
            const auto replay = dir / "monkey.jsonl";
            ASSERT_TRUE(WriteReplayFile(replay.string(), MonkeyInput(seed, framesPerScene - played)));

            AppOptions options;
            options.headless = true;
            options.dataDir = (dir / "data").string();
            options.seed = seed;
            options.fixedDt = 1.0f / 60.0f;
            options.frames = framesPerScene - played;
            options.scene = c.scene;
            options.bot = c.bot;
            options.replayFile = replay.string();
            options.reportFile = (dir / "report.json").string();
            const auto errorsFile = dir / "errors.txt";
            std::filesystem::remove(options.reportFile);

            const ChildOutcome outcome = RunInChild([&] { return RunAppAndCheckErrors(options, errorsFile); });
            ASSERT_TRUE(outcome.Succeeded()) << outcome.Describe() << "\n" << ReadFile(errorsFile);
            const RunSummary run = ReadReport(options.reportFile);
            ASSERT_GT(run.frames, 0u) << "no report, or a run of no frames";
            std::cout << "monkey from " << c.scene << (c.bot ? " with the bot" : "") << ", seed " << seed << ": " << run.frames << " frames, "
                      << run.trail << "\n";
            played += run.frames;
        }
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
}  // namespace quillet::testing
