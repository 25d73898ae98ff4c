// The play scene over assets whose preset file is missing or broken still hosts a game: every game of
// the game list is offered, free, and the run says what went wrong.
#include "core/state/game_ids.h"
#include "platform/system/paths.h"
#include "tests/app/app_process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace quillet::testing {
namespace {

namespace fs = std::filesystem;

// A copy of the shipped assets in which the preset file holds `presets` (none when null).
fs::path AssetsWithPresets(const fs::path& dir, const char* presets) {
    const fs::path assets = dir / "assets";
    fs::copy(Paths::AssetsDir(), assets, fs::copy_options::recursive);
    fs::remove(assets / "presets" / "GamePresets.json");
    if (presets) std::ofstream(assets / "presets" / "GamePresets.json") << presets;
    return assets;
}

class PresetsFile : public ::testing::TestWithParam<const char*> {};

TEST_P(PresetsFile, ThePlaySceneStillHostsTheGameAskedFor) {
    const fs::path dir = FreshDir("presets");
    const fs::path assets = AssetsWithPresets(dir, GetParam());
    const std::string id(GameIds::Get11);
    auto result = RunQuillet({"--headless", "--bot", "--scene", "3_Play", "--game", id, "--fixed-dt", "0.0166667",
                              "--frames", "300", "--data-dir", (dir / "data").string(), "--report",
                              (dir / "r.json").string()},
                             240, {{"QUILLET_ASSETS", assets.string()}});
    ASSERT_EQ(result.exitStatus, 0) << result.output;
    const auto report = nlohmann::json::parse(ReadFile(dir / "r.json"), nullptr, false);
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["game"], id);
    EXPECT_NE(result.output.find("Game presets"), std::string::npos) << result.output;
}

std::string PresetsCaseName(const ::testing::TestParamInfo<const char*>& info) {
    const char* names[] = {"Missing", "Broken", "NotAList"};
    return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(App, PresetsFile, ::testing::Values(nullptr, "{\"presets\": [", "[]"), PresetsCaseName);

}  // namespace
}  // namespace quillet::testing
