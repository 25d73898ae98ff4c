// Settings: built-in defaults, the shipped defaults file, the user's overlay, and bad files.
#include "platform/engine/log.h"
#include "platform/settings/settings.h"
#include "platform/system/paths.h"
#include "tests/platform/prefs/scratch_dir.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Loads settings from layers and checks which one wins: built-in values lie at the bottom, the
// defaults file covers them, and the overlay covers both, one key at a time. A value that is
// refused uncovers the layer below it and leaves a warning in the log. The fixture only names the
// two files; a test writes those it needs, and the others stay missing. Log memory is emptied
// first because the tests judge by the warnings found there.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Init(spdlog::level::off);
        Log::ClearRecent();
    }
    testing::ScratchDir dir;
    std::filesystem::path defaults = dir / "defaults.toml";
    std::filesystem::path overlay = dir / "overlay.toml";
};

TEST_F(SettingsTest, BuiltInDefaults) {
    const Settings settings;
    EXPECT_EQ(settings.window.width, 540);
    EXPECT_EQ(settings.window.height, 960);
    EXPECT_FALSE(settings.window.fullscreen);
    EXPECT_TRUE(settings.window.vsync);
    EXPECT_EQ(settings.fontPath, "");
    EXPECT_TRUE(settings.ads.testMode);
    EXPECT_TRUE(settings.services.analyticsApiKey.empty());
}

TEST_F(SettingsTest, TheShippedFileParsesCleanlyAndMatchesTheBuiltInWindow) {
    const auto settings = Settings::LoadFiles(Paths::AssetsDir() / Settings::kFileName, overlay);
    // The overlay does not exist in this test, so the count of 0 also shows that a missing overlay
    // is no reason to warn.
    EXPECT_EQ(Log::WarningCount(), 0u);
    EXPECT_EQ(settings.window.width, 540);
    EXPECT_EQ(settings.window.height, 960);
    EXPECT_EQ(settings.services.leaderboardId, "quillet.high_scores");
    EXPECT_EQ(settings.services.analyticsApiKey.size(), 20u);
    for (const auto& address : {settings.addresses.storePage, settings.addresses.otherGames, settings.addresses.socialPage})
        EXPECT_TRUE(address.starts_with("https://")) << address;
}

TEST_F(SettingsTest, TheOverlayWinsKeyByKey) {
    // Width is set only here and stays 600, height goes from 1000 to 1200, and vsync is in neither
    // file and keeps its built-in true. The overlay's fill rate of 0 is a value like any other and
    // replaces 0.5; it does not count as unset. It and the delay of 3 are written as TOML integers
    // and are accepted for float settings.
    testing::WriteAll(defaults, "[window]\nwidth = 600\nheight = 1000\n[ads]\nfill_rate = 0.5\n");
    testing::WriteAll(overlay, "[window]\nfullscreen = true\nheight = 1200\n[ads]\nfill_rate = 0\nload_delay_seconds = 3\n"
                               "[addresses]\nstore_page = \"https://store.example.org/q\"\n[font]\npath = \"/f.ttf\"\n");
    const auto settings = Settings::LoadFiles(defaults, overlay);
    EXPECT_EQ(settings.window.width, 600);
    EXPECT_EQ(settings.window.height, 1200);
    EXPECT_TRUE(settings.window.fullscreen);
    EXPECT_TRUE(settings.window.vsync);
    EXPECT_FLOAT_EQ(settings.ads.fillRate, 0.0f);
    EXPECT_FLOAT_EQ(settings.ads.loadDelaySeconds, 3.0f);
    EXPECT_EQ(settings.addresses.storePage, "https://store.example.org/q");
    // Compared with a fresh Settings, so the test need not repeat the built-in address.
    EXPECT_EQ(settings.addresses.socialPage, Settings{}.addresses.socialPage);
    EXPECT_EQ(settings.fontPath, "/f.ttf");
    EXPECT_EQ(Log::WarningCount(), 0u);
}

TEST_F(SettingsTest, BadFilesAndValuesKeepTheValuesBelowThem) {
    // A width of 700 differs from the built-in 540, so the checks can tell falling back to this
    // file from falling back to the built-in value.
    testing::WriteAll(defaults, "[window]\nwidth = 700\n");
    const struct {
        const char* name;
        const char* overlayText;
        const char* warning;
    } cases[] = {
        {"not TOML", "[window\nwidth = = 3", "cannot be parsed"},
        {"wrong type", "[window]\nwidth = \"wide\"", "\"window.width\" must be a whole number"},
        {"out of range", "[window]\nwidth = -5", "\"window.width\" must be a whole number"},
        {"fill above one", "[ads]\nfill_rate = 1.5", "\"ads.fill_rate\" must be a number"},
        {"unknown key", "[window]\nwidht = 800", "unknown setting \"window.widht\""},
    };
    for (const auto& c : cases) {
        // Two cases expect the same warning text, so one left over from the case before would hide
        // a missing one.
        Log::ClearRecent();
        testing::WriteAll(overlay, c.overlayText);
        const auto settings = Settings::LoadFiles(defaults, overlay);
        EXPECT_EQ(settings.window.width, 700) << c.name;
        // The defaults file sets no fill rate, so a refused 1.5 falls through to the built-in 1.
        EXPECT_FLOAT_EQ(settings.ads.fillRate, 1.0f) << c.name;
        EXPECT_TRUE(Log::Contains(c.warning, spdlog::level::warn)) << c.name;
    }
}

// The key goes wrong at two different stages. The 19 digits of the first case fit a 64-bit
// integer, so the file parses and the value is refused for its type. The 20 digits of the second
// exceed that range, and the third string is never closed, so there the parser itself fails. In
// each case the warning has to say what is wrong without quoting the text.
TEST_F(SettingsTest, ARejectedKeyIsNotShownInTheWarning) {
    const struct {
        const char* text;
        const char* secret;
        const char* warning;
    } cases[] = {
        {"[services]\nanalytics_api_key = 1234567890123456789\n", "1234567890123456789", "services.analytics_api_key"},
        {"[services]\nanalytics_api_key = 98765432109876543210\n", "98765432109876543210", "cannot be parsed"},
        {"[services]\nanalytics_api_key = \"SECRETKEY0123456789X\n", "SECRETKEY0123456789X", "cannot be parsed"},
    };
    for (const auto& c : cases) {
        Log::ClearRecent();
        testing::WriteAll(overlay, c.text);
        const auto settings = Settings::LoadFiles(defaults, overlay);
        EXPECT_TRUE(settings.services.analyticsApiKey.empty()) << c.text;
        EXPECT_TRUE(Log::Contains(c.warning, spdlog::level::warn)) << c.text;
        // Searched without a level, unlike the warning above, so the key may not appear in any
        // remembered message.
        EXPECT_FALSE(Log::Contains(c.secret)) << c.text;
    }
}

TEST_F(SettingsTest, AFolderInPlaceOfTheFileIsNamedAndIgnored) {
    testing::WriteAll(defaults, "[window]\nwidth = 700\n");
    // Creates a folder at the overlay's own path, so the path exists but cannot be read as a file.
    std::filesystem::create_directories(overlay);
    const auto settings = Settings::LoadFiles(defaults, overlay);
    EXPECT_EQ(settings.window.width, 700);
    EXPECT_TRUE(Log::Contains("is a folder, not a file", spdlog::level::warn));
}

TEST_F(SettingsTest, MissingFilesGiveTheBuiltInDefaults) {
    const auto settings = Settings::LoadFiles(dir / "none.toml", dir / "none-either.toml");
    EXPECT_EQ(settings.window.width, 540);
    // Unlike a missing overlay, a missing defaults file is worth a warning.
    EXPECT_TRUE(Log::Contains("Default settings", spdlog::level::warn));
}

TEST_F(SettingsTest, LoadReadsTheConfigFolderOverlay) {
    testing::WriteAll(dir / Settings::kFileName, "[window]\nvsync = false\n");
    Paths::SetConfigDir(dir.Path());
    const auto settings = Settings::Load();
    // The config folder is a process-wide setting. It is put back before the checks, so later
    // tests do not read this scratch folder.
    Paths::SetConfigDir({});
    EXPECT_FALSE(settings.window.vsync);
    EXPECT_EQ(settings.window.width, 540);
}

}  // namespace
}  // namespace quillet
