// The preset list: entries that name no game, repeat one, break the game list's order or cost less
// than nothing are dropped with an error, templates default to the game's resource, the shipped list
// is whole, and a file that cannot be used gives every game, free, with an error.
#include "core/hosting/game_preset.h"
#include "core/state/game_ids.h"
#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quillet {
namespace {

std::vector<std::string> Names(const std::vector<GamePreset>& presets) {
    std::vector<std::string> names;
    for (const auto& preset : presets) names.push_back(preset.name);
    return names;
}

class GamePresets : public ::testing::Test {
protected:
    GamePresets() {
        Log::Init();
        Log::ClearRecent();
    }
};

TEST_F(GamePresets, KeepsOnlyGamesInTheOrderOfTheGameList) {
    const auto presets = ParseGamePresets(R"({"presets":[
        {"name":"GameController_CountDown"},
        {"name":"NoSuchGame"},
        {"name":"GameController_2048Up","price":{"type":"Ads","value":2}},
        {"name":"GameController_2048Bricks"},
        {"name":"GameController_2048Up"},
        {"name":"GameController_Rings","gameTemplate":"Games/Elsewhere"}]})",
                                          "test");
    ASSERT_TRUE(presets);
    EXPECT_EQ(Names(*presets),
              (std::vector<std::string>{"GameController_CountDown", "GameController_2048Up", "GameController_Rings"}));
    EXPECT_TRUE(Log::Contains("'NoSuchGame' is no game identifier", spdlog::level::err));
    EXPECT_TRUE(Log::Contains("'GameController_2048Bricks' is repeated or out of the order", spdlog::level::err));
    EXPECT_EQ((*presets)[0].gameTemplate, GameTemplateResource(GameIds::CountDown));
    EXPECT_EQ((*presets)[1].price, (Price{PriceType::Ads, 2}));
    EXPECT_EQ((*presets)[2].gameTemplate, "Games/Elsewhere");
}

TEST_F(GamePresets, TextThatIsNoListOfPresetsReadsAsNothing) {
    for (const char* text : {"", "[]", "{\"presets\":", "not json"}) EXPECT_FALSE(ParseGamePresets(text, "test")) << text;
    // An object without the list is an empty list, not a failure.
    const auto empty = ParseGamePresets("{}", "test");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST_F(GamePresets, ANegativePriceIsRefused) {
    const auto presets = ParseGamePresets(R"({"presets":[
        {"name":"GameController_CountDown"},
        {"name":"GameController_2048Bricks","price":{"type":"Coins","value":-150}},
        {"name":"GameController_2048Move","price":{"type":"Coins","value":150}}]})",
                                          "test");
    ASSERT_TRUE(presets);
    EXPECT_EQ(Names(*presets), (std::vector<std::string>{"GameController_CountDown", "GameController_2048Move"}));
    EXPECT_TRUE(Log::Contains("'GameController_2048Bricks' costs -150, below 0", spdlog::level::err));
}

// A file the play scene cannot use: it hosts every game of the game list, free, and says why.
TEST_F(GamePresets, AMissingOrBrokenFileGivesEveryGameFree) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "presets";
    std::filesystem::create_directories(dir);
    std::vector<std::string> all(GameIds::All.begin(), GameIds::All.end());
    const struct {
        const char* file;
        const char* text;  // null: no file at all
        const char* error;
    } cases[] = {
        {"missing.json", nullptr, "Game presets not found"},
        {"broken.json", "{\"presets\":[", "Game presets unreadable"},
        {"nothing.json", R"({"presets":[{"name":"NoSuchGame"}]})", "Game presets name no game"},
    };
    for (const auto& c : cases) {
        Log::ClearRecent();
        const auto path = dir / c.file;
        std::filesystem::remove(path);
        if (c.text) std::ofstream(path) << c.text;
        const std::vector<GamePreset> presets = ReadGamePresets(path);
        EXPECT_EQ(Names(presets), all) << c.file;
        for (const GamePreset& preset : presets) {
            EXPECT_TRUE(preset.price.IsFree()) << preset.name;
            EXPECT_EQ(preset.gameTemplate, GameTemplateResource(preset.name));
        }
        EXPECT_TRUE(Log::Contains(c.error, spdlog::level::err)) << c.file;
    }
}

TEST_F(GamePresets, TheShippedListStartsWithTheCountDownGameAndDropsNothing) {
    const auto& presets = LoadGamePresets();
    ASSERT_FALSE(presets.empty());
    EXPECT_EQ(presets.front().name, GameIds::CountDown);
    EXPECT_TRUE(presets.front().price.IsFree());
    EXPECT_FALSE(Log::Contains("Game presets", spdlog::level::err));
}

}  // namespace
}  // namespace quillet
