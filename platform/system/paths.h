#pragma once
// Where the game keeps its files: the user data folder (preferences, leaderboard, analytics,
// notifications, the data-folder lock), the user configuration folder (settings overlay), the cache
// folder and the read-only assets folder.
#include <filesystem>

namespace quillet {

class Paths {
public:
    // Overrides the data folder (the --data-dir option); an empty path goes back to the default.
    static void SetDataDir(const std::filesystem::path& dir);
    // $XDG_DATA_HOME/quillet, or ~/.local/share/quillet when XDG_DATA_HOME is unset or relative.
    static std::filesystem::path DataDir();
    // Creates the data folder when missing; false (and a logged error) when that fails.
    static bool EnsureDataDir();

    // Overrides the configuration folder; an empty path goes back to the default.
    static void SetConfigDir(const std::filesystem::path& dir);
    // $XDG_CONFIG_HOME/quillet, or ~/.config/quillet.
    static std::filesystem::path ConfigDir();

    // $XDG_CACHE_HOME/quillet, or ~/.cache/quillet: files the game can make again (made music).
    static std::filesystem::path CacheDir();

    // $QUILLET_ASSETS when set, else <prefix>/share/quillet when the program runs from <prefix>/bin,
    // else the assets folder the build was configured with.
    static std::filesystem::path AssetsDir();
    // The compiled message catalogues: <prefix>/share/quillet/locale for an installed game, else
    // the folder the build compiles them into.
    static std::filesystem::path LocaleDir();
};

}  // namespace quillet
