#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace quillet {

std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& o) {
    CLI::App cli{"Quillet: a count-down number-brick puzzle", "quillet"};
    cli.set_version_flag("--version", QUILLET_VERSION);
    cli.add_flag("--headless", o.headless, "No window and no sound (with --screenshot, draws the last frame)");
    cli.add_option("--data-dir", o.dataDir, "Folder of the saved progress (default: $XDG_DATA_HOME/quillet)");
    cli.add_option("--seed", o.seed, "Seed of the random source, for repeatable runs");
    cli.add_option("--fixed-dt", o.fixedDt, "Advance every frame by exactly this many seconds")
        ->check(CLI::PositiveNumber);
    cli.add_option("--frames", o.frames, "Quit after this many frames");
    cli.add_option("--scene", o.scene, "Start in this scene instead of 0_Splash");
    cli.add_flag("--bot", o.bot, "The game plays itself through the whole scene flow");
    cli.add_option("--replay", o.replayFile, "Replay input from a JSON-lines file")->check(CLI::ExistingFile);
    cli.add_option("--record", o.recordFile, "Record input to a JSON-lines file");
    cli.add_option("--screenshot", o.screenshotFile, "Save a PNG of the last frame at exit");
    cli.add_option("--report", o.reportFile, "Write a JSON report of the run at exit");
    cli.add_flag("--notifications", o.notifications, "Print the pending reminder notifications and exit");
    cli.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen (F11 or Alt+Enter toggle it)");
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
    return std::nullopt;
}

}  // namespace quillet
