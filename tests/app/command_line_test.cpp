// The program as a user starts it: exit statuses, report, screenshot, replays.
#include "tests/app/app_process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace quillet::testing {
namespace {

using Json = nlohmann::json;

// Parses with exceptions turned off: text that is empty or not JSON gives a discarded value, which
// a test can check with is_discarded before it reads any key.
Json ReadReport(const std::filesystem::path& file) {
    return Json::parse(ReadFile(file), nullptr, false);
}

// The report without the figures that depend on the machine's speed and memory.
Json WithoutMachineFigures(Json report) {
    // Two runs with the same seed and step still differ in these. Erasing a key that is absent
    // does nothing, so a report that lacks one of them passes through unchanged.
    for (const char* key : {"frame_us_median", "frame_us_p99", "first_frame_epoch_us", "peak_rss_kb"}) report.erase(key);
    return report;
}

// One start of the program: the status it must end with and a piece of text that must appear in
// its output, on either standard output or standard error.
struct ExitCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* says;
};

class ExitStatus : public ::testing::TestWithParam<ExitCase> {};

// The name of a case serves as its folder name as well as its test name, so it has to be unique
// and fit for a path.
TEST_P(ExitStatus, MatchesWhatWentWrong) {
    const auto& c = GetParam();
    auto args = c.args;
    // Each case has a data folder of its own, so no case meets stored progress or a lock left by
    // another.
    args.insert(args.begin(), {"--data-dir", FreshDir(c.name).string()});
    auto result = RunQuillet(args);
    EXPECT_EQ(result.exitStatus, c.status) << result.output;
    EXPECT_NE(result.output.find(c.says), std::string::npos) << result.output;
}

// A scene that does not exist ends with status 2 like a malformed flag, but there the output must
// name the scene instead of showing the usage.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExitStatus,
    ::testing::Values(ExitCase{"help", {"--help"}, 0, "--fixed-dt"},
                      ExitCase{"version", {"--version"}, 0, "quillet"},
                      ExitCase{"unknown_flag", {"--no-such-flag"}, 2, "Usage"},
                      ExitCase{"bad_number", {"--frames", "many"}, 2, "Usage"},
                      ExitCase{"unknown_scene", {"--headless", "--scene", "9_Nowhere", "--frames", "5"}, 2, "9_Nowhere"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(App, MissingFontNamesThePackageAndExitsWithOne) {
    auto dir = FreshDir("font");
    std::filesystem::create_directories(dir / "quillet");
    // The temporary stream closes at the end of this statement, so the settings are on file before
    // the program starts.
    std::ofstream(dir / "quillet" / "settings.toml") << "[font]\npath = \"/nowhere/missing.ttf\"\n";
    // The variable is set in the test process for the child to inherit, and is removed straight
    // after the run so that later tests do not pick up this font setting.
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    auto result = RunQuillet({"--headless", "--data-dir", (dir / "data").string(), "--frames", "5"});
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(result.exitStatus, 1) << result.output;
    EXPECT_NE(result.output.find("fonts-dejavu-core"), std::string::npos) << result.output;
}

// No display, no --headless and no SDL_VIDEODRIVER: one line on how to run, and exit status 1 instead
// of a game nobody sees that holds the data folder.
TEST(App, WithoutADisplaySaysHowToRunAndExitsWithOne) {
    // With an error code the iterator does not throw when /dev/dri is missing; the loop then
    // simply has nothing to visit. A card node means SDL may draw on the console without a display
    // server, and the start would not fail as expected here.
    std::error_code error;
    for (const auto& node : std::filesystem::directory_iterator("/dev/dri", error))
        if (node.path().filename().string().starts_with("card")) GTEST_SKIP() << "a console display may be opened";
    auto dir = FreshDir("nodisplay");
    // An entry without a value removes the variable. SDL_VIDEODRIVER has to be listed too, since
    // RunQuillet otherwise supplies the dummy driver and the program would find a display. The
    // short limit of 60 seconds ends the wait if the game starts after all.
    auto result = RunQuillet({"--data-dir", (dir / "data").string(), "--frames", "3"}, 60,
                             {{"SDL_VIDEODRIVER", std::nullopt}, {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}});
    EXPECT_EQ(result.exitStatus, 1) << result.output;
    EXPECT_NE(result.output.find("--headless"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("xvfb-run"), std::string::npos) << result.output;
}

// Outputs that cannot be written at exit (a folder stands where each one's temporary goes): the files
// of an earlier run stay whole and the exit status says that something was not written.
TEST(App, OutputsThatCannotBeWrittenKeepTheEarlierFilesAndExitWithOne) {
    auto dir = FreshDir("unwritable");
    std::vector<std::filesystem::path> outputs{dir / "r.json", dir / "s.png"};
    for (const auto& file : outputs) {
        std::ofstream(file) << "earlier run";
        // For r.json this makes a folder r.json.tmp with another folder inside. It cannot be
        // opened as a file, and because it is not empty a plain remove or a rename over it fails
        // too.
        std::filesystem::create_directories(file.string() + ".tmp/in-the-way");
    }
    auto result = RunQuillet({"--headless", "--data-dir", (dir / "data").string(), "--frames", "30", "--report",
                              outputs[0].string(), "--screenshot", outputs[1].string()});
    EXPECT_EQ(result.exitStatus, 1) << result.output;
    for (const auto& file : outputs) {
        // symlink_status does not follow links, so a link put in place of the file would fail here
        // even if it led to a regular file.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file))) << file;
        EXPECT_EQ(ReadFile(file), "earlier run") << file;
    }
    for (const char* says : {"report cannot be written", "Screenshot"})
        EXPECT_NE(result.output.find(says), std::string::npos) << result.output;
}

TEST(App, HeadlessRunWritesAParsableReportAndAScreenshot) {
    auto dir = FreshDir("headless");
    // 600 frames of 0.0166667 seconds make about 10 seconds of game time, however fast the machine
    // draws them.
    auto result = RunQuillet({"--headless", "--data-dir", (dir / "data").string(), "--fixed-dt", "0.0166667",
                              "--frames", "600", "--report", (dir / "r.json").string(), "--screenshot",
                              (dir / "s.png").string()});
    ASSERT_EQ(result.exitStatus, 0) << result.output;
    Json report = ReadReport(dir / "r.json");
    ASSERT_FALSE(report.is_discarded());
    EXPECT_EQ(report["frames"], 600);
    // Stops the test on an empty list, because taking its first or last element below would be
    // undefined.
    ASSERT_FALSE(report["scenes"].empty());
    EXPECT_EQ(report["scenes"][0], "0_Splash");
    EXPECT_EQ(report["final_scene"], report["scenes"].back());
    for (const char* key : {"score", "stars", "coins", "frame_us_median", "frame_us_p99", "first_frame_epoch_us", "peak_rss_kb", "warnings", "errors"})
        EXPECT_TRUE(report.contains(key)) << key;
    EXPECT_GT(std::filesystem::file_size(dir / "s.png"), 2000u);  // a drawn frame, not an empty image
}

TEST(App, SecondProcessOnTheSameDataFolderIsRefused) {
    auto dir = FreshDir("lock");
    const std::string data = (dir / "data").string();
    // The huge frame count only keeps the first copy running until it is killed below.
    const pid_t first = StartQuillet({"--headless", "--data-dir", data, "--frames", "100000000"});
    // Wait until the first copy holds the folder.
    for (int i = 0; i < 200 && !std::filesystem::exists(dir / "data" / "prefs.sqlite3"); ++i) usleep(50000);
    // The wait above ends when the database file appears, or after 200 pauses of 50 ms, which is
    // 10 seconds.
    auto second = RunQuillet({"--headless", "--data-dir", data, "--frames", "5"});
    // The first copy would not end by itself in time. SIGKILL cannot be caught, so the wait that
    // follows returns, and it also reaps the child so that no zombie stays behind.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    EXPECT_EQ(second.exitStatus, 1) << second.output;
    EXPECT_NE(second.output.find("data"), std::string::npos) << second.output;
}

TEST(App, RecordedInputReplaysToTheSameReport) {
    auto dir = FreshDir("replay");
    // A short script of raw input: taps and keys across the first scenes.
    std::ofstream(dir / "input.jsonl") << R"({"frame":30,"type":"down","x":540,"y":900})" "\n"
                                       << R"({"frame":32,"type":"up","x":540,"y":900})" "\n"
                                       << R"({"frame":400,"type":"key","key":"Escape"})" "\n"
                                       << R"({"frame":500,"type":"down","x":300,"y":700})" "\n"
                                       << R"({"frame":510,"type":"move","x":700,"y":700})" "\n"
                                       << R"({"frame":520,"type":"up","x":700,"y":700})" "\n";
    // When recording, the run gets both flags: the script is replayed as its input while the
    // recorder writes down what arrives. The other run replays that recording alone. Each name has
    // its own data folder, so the second run does not start from the progress of the first, and
    // the fixed seed and step leave the input as what could make the reports differ.
    auto run = [&](const std::string& name, const std::string& input, bool record) {
        std::vector<std::string> args{"--headless", "--data-dir", (dir / name).string(), "--seed", "5", "--fixed-dt",
                                      "0.0166667", "--frames", "900", "--report", (dir / (name + ".json")).string()};
        args.insert(args.end(), {record ? "--record" : "--replay", input});
        if (record) args.insert(args.end(), {"--replay", (dir / "input.jsonl").string()});
        return RunQuillet(args);
    };
    // This run must finish first, as it writes the recording that the second one reads.
    auto first = run("first", (dir / "recorded.jsonl").string(), true);
    ASSERT_EQ(first.exitStatus, 0) << first.output;
    auto second = run("second", (dir / "recorded.jsonl").string(), false);
    ASSERT_EQ(second.exitStatus, 0) << second.output;
    EXPECT_EQ(WithoutMachineFigures(ReadReport(dir / "first.json")), WithoutMachineFigures(ReadReport(dir / "second.json")));
}

TEST(App, BrokenReplayLineIsReportedByNumberAndSkipped) {
    auto dir = FreshDir("broken");
    std::ofstream(dir / "input.jsonl") << R"({"frame":3,"type":"key","key":"Left"})" "\n"
                                       << R"({"frame":4,"type":"key","key":"Left"})" "\n"
                                       << "this line is broken\n"
                                       << R"({"frame":6,"type":"key","key":"Right"})" "\n";
    auto result = RunQuillet({"--headless", "--data-dir", (dir / "data").string(), "--frames", "20", "--replay",
                              (dir / "input.jsonl").string()});
    EXPECT_EQ(result.exitStatus, 0) << result.output;
    EXPECT_NE(result.output.find("line 3"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("3 input events"), std::string::npos) << result.output;
}

}  // namespace
}  // namespace quillet::testing
