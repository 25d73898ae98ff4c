/*
 * Binds the command-line options to the fields of AppOptions and runs CLI11 over argv. Most values
 * are written straight into the struct; the seed, time step, frame count and date go through
 * callbacks that check the text themselves and throw a validation error when it is bad. The try
 * block at the end turns the library's exceptions into printed text and an exit status.
 */
#include "app/command_line.h"

#include "app/breaker_play.h"
#include "app/command_line_numbers.h"
#include "core/hosting/game_preset.h"
#include "platform/i18n/languages.h"
#include "platform/system/calendar_date.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <iostream>
#include <limits>

namespace quillet {
namespace {

constexpr std::uint64_t kMaxSeed = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t kMaxFrames = std::numeric_limits<std::int64_t>::max();
constexpr float kMaxFixedDt = 1.0f;

std::string Expected(const std::string& text, const char* wanted) {
    return "'" + text + "' is not " + wanted + " (plain decimal digits)";
}

}  // namespace

// Fields are filled while parsing goes on, so `o` may be partly changed when an exit status is
// returned.
std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& o) {
    CLI::App cli{"Quillet: a count-down number-brick puzzle", "quillet"};
    cli.set_version_flag("--version", QUILLET_VERSION);
    cli.add_flag("--headless", o.headless, "No window and no sound (with --screenshot, draws the last frame)");
    cli.add_option("--data-dir", o.dataDir, "Folder of the saved progress (default: $XDG_DATA_HOME/quillet)");
    // Taken as text so that ParseWholeNumber decides the format: "010" is ten, while "-1" and
    // "0x10" are refused.
    cli.add_option_function<std::string>(
           "--seed",
           [&o](const std::string& text) {
               o.seed = ParseWholeNumber(text, 0, kMaxSeed);
               if (!o.seed) throw CLI::ValidationError("--seed", Expected(text, "a whole number from 0 to 2^64 - 1"));
           },
           "Seed of the random source, for repeatable runs (0 to 2^64 - 1)")
        ->type_name("N");
    // "1" is accepted, "0" and "1.5" are not. A fixed step also makes FrameLoop::Step skip Pace,
    // so frames are not held to the target rate.
    cli.add_option_function<std::string>(
           "--fixed-dt",
           [&o](const std::string& text) {
               o.fixedDt = ParseSeconds(text, kMaxFixedDt);
               if (!o.fixedDt)
                   throw CLI::ValidationError("--fixed-dt", Expected(text, "a number of seconds above 0 and at most 1"));
           },
           "Advance every frame by exactly this many seconds (above 0, at most 1)")
        ->type_name("SECONDS");
    cli.add_option_function<std::string>(
           "--frames",
           [&o](const std::string& text) {
               // The minimum is 1 because Step compares the count before it works: with 1, the
               // first call draws a frame's work and the second stops.
               o.frames = ParseWholeNumber(text, 1, kMaxFrames);
               if (!o.frames) throw CLI::ValidationError("--frames", Expected(text, "a whole number from 1 to 2^63 - 1"));
           },
           "Quit after this many frames (1 to 2^63 - 1)")
        ->type_name("N");
    cli.add_option("--scene", o.scene, "Start in this scene instead of 0_Splash");
    cli.add_flag("--bot", o.bot, "The game plays itself through the whole scene flow");
    // A missing replay file is refused here; the record file is first tried when
    // FrameLoop::Prepare opens it.
    cli.add_option("--replay", o.replayFile, "Replay input from a JSON-lines file")->check(CLI::ExistingFile);
    cli.add_option("--record", o.recordFile, "Record input to a JSON-lines file");
    cli.add_option("--screenshot", o.screenshotFile, "Save a PNG of the last frame at exit");
    cli.add_option("--report", o.reportFile, "Write a JSON report of the run at exit");
    cli.add_flag("--notifications", o.notifications, "Print the pending reminder notifications and exit");
    cli.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen (F11 or Alt+Enter toggle it)");
    // Read from the presets at each start, so a new preset becomes a valid --game value without a
    // change here.
    std::vector<std::string> games;
    for (const GamePreset& preset : LoadGamePresets()) games.push_back(preset.name);
    games.emplace_back(BreakerPlayGame);  // hosted outside the presets
    cli.add_option("--game", o.game, "Host this game in the play scene (--bot plays it)")->check(CLI::IsMember(games));
    std::vector<std::string> languages;
    for (const GameLanguage& language : GameLanguages()) languages.emplace_back(language.code);
    // The environment variable counts only when the option is absent from the command line.
    cli.add_option("--lang", o.language, "Speak this language this run, not the chosen or the system's one")
        ->envname("QUILLET_LANG")
        ->check(CLI::IsMember(languages));
    cli.add_option("--text-size", o.textSize, "Texts at this size this run, in percent")
        ->envname("QUILLET_TEXT_SIZE")
        ->check(CLI::IsMember({100, 125, 150}));
    cli.add_flag("--daily", o.daily, "The play scene hosts the daily challenge of its puzzle games");
    // Only sets the day: RegisterAppScenes turns the daily mode on for --daily alone. It also
    // parses the kept text again.
    cli.add_option_function<std::string>(
           "--daily-date",
           [&o](const std::string& text) {
               if (!ParseDate(text))
                   throw CLI::ValidationError("--daily-date", "'" + text + "' is not a date from 1970-01-01 as YYYY-MM-DD");
               o.dailyDate = text;
           },
           "The daily challenge of this date instead of today's (YYYY-MM-DD)")
        ->type_name("DATE");
    // Help and version requests derive from ParseError, so their handlers must come first;
    // otherwise --help would end with status 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::CallForVersion& e) {
        std::cout << "quillet " << QUILLET_VERSION << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "quillet: " << e.what() << "\n\n" << cli.help();
        return 2;
    }
    // Empty means run; 0 is already an exit status, so callers must test for a value, not for
    // zero.
    return std::nullopt;
}

}  // namespace quillet
