#pragma once
// The game's settings: window, font, outside services and their identifiers, outside addresses.
// Defaults come from assets/settings.toml, overlaid by $XDG_CONFIG_HOME/quillet/settings.toml. A file
// that is missing keeps the values below it; a file that cannot be parsed, a value of the wrong type
// or out of range is logged as a warning and keeps the value below it. Loading never throws.
#include <filesystem>
#include <string>

namespace quillet {

struct WindowStartSettings {
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    bool vsync = true;
};

struct AdsSettings {
    // The stand-in network serves test adverts only; false is logged and test adverts are served.
    bool testMode = true;
    // Share of loads that fill (0 to 1), seconds a placement takes to load, seconds a video runs.
    float fillRate = 1.0f;
    float loadDelaySeconds = 1.5f;
    float advertSeconds = 5.0f;
    // The ads network's game identifier, and the per-platform ones the banner set-up reads.
    std::string gameId = "3456789";
    std::string androidGameId = "3456789";
    std::string iosGameId = "3456788";
    std::string otherGameId = "3456789";
};

struct AddressSettings {
    std::string storePage = "https://quillet.example.com/store";
    std::string otherGames = "https://quillet.example.com/games";
    std::string socialPage = "https://quillet.example.com/social";
};

struct ServiceSettings {
    // Key of the timed-event analytics service: 20 upper-case letters and digits. A secret: it is
    // never logged or written anywhere by the game.
    std::string analyticsApiKey;
    // The store's identifier behind the leaderboard name "LeaderBoard_High_Scores".
    std::string leaderboardId = "quillet.high_scores";
    // The one behind "LeaderBoard_High_Scores_Breaker", the ball-shooter mode's own.
    std::string breakerLeaderboardId = "quillet.breaker_high_scores";
};

struct ShopSettings {
    int removeAdsGemPrice = 300;
};

struct Settings {
    static constexpr const char* kFileName = "settings.toml";

    WindowStartSettings window;
    // A TrueType font file; empty searches the usual font folders.
    std::string fontPath;
    AdsSettings ads;
    AddressSettings addresses;
    ServiceSettings services;
    ShopSettings shop;

    // Defaults in Paths::AssetsDir(), overlay in Paths::ConfigDir().
    static Settings Load();
    // The built-in defaults, overlaid by each file that exists, in order.
    static Settings LoadFiles(const std::filesystem::path& defaults, const std::filesystem::path& overlay);
    // Overlays the values of TOML text onto `settings`; `origin` names the text in warnings.
    static void Overlay(Settings& settings, std::string_view tomlText, std::string_view origin);

    // The settings the running game uses (built-in defaults until Use is called).
    static const Settings& Current();
    static void Use(Settings settings);
};

}  // namespace quillet
