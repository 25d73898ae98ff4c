// The flow from the splash through the title to the home scene, headless: the logo fades in and out,
// the title shows its spinner, looks up the rank and hands over to the home scene.
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "shell/flow/ctr_splash.h"
#include "shell/flow/placeholder_scenes.h"
#include "shell/flow/play_manager.h"
#include "shell/flow/shell_scenes.h"
#include "profile/data.h"
#include "profile/game_data.h"
#include "shell/services/game_manager.h"
#include "tests/shell/shell_fixture.h"

namespace quillet {
namespace {

using testing::FakeSpinner;

class ShellScenesTest : public testing::ShellFixture {
protected:
    ShellScenesTest() {
        RegisterShellScenes();
        RegisterPlaceholderScenes();
        Input::multiTouchEnabled = true;
        Time::SetTargetFrameRate(30);
    }
    const std::string& Active() { return world.scenes().activeSceneName(); }
    bool StepUntilScene(std::string_view name) {
        // The scene becomes active at the end of a frame; its controllers start on the next one.
        const bool reached = StepUntil([&] { return Active() == name; }, 60 * 10);
        Step();
        return reached;
    }
};

TEST_F(ShellScenesTest, SplashFadesItsLogoThenTheTitleLooksUpTheRankAndMovesHome) {
    GameData::SetBestScore(4200);
    world.scenes().LoadAsync(std::string(Data::scene_splash));
    Step();
    ASSERT_EQ(Active(), Data::scene_splash);
    auto* splash = FindObjectOfType<CtrSplash>();
    ASSERT_NE(splash, nullptr);
    Image* logo = splash->logo.Get();
    ASSERT_NE(logo, nullptr);
    EXPECT_LT(logo->color.a, 0.2f);

    StepFor(0.5f);
    EXPECT_FLOAT_EQ(logo->color.a, 1.0f);
    EXPECT_EQ(Time::targetFrameRate(), 60);  // the start-up settings ran
    EXPECT_FALSE(Input::multiTouchEnabled);
    StepFor(2.0f);
    EXPECT_FLOAT_EQ(logo->color.a, 0.0f);
    EXPECT_EQ(PlayManager::Instance()->sceneType, SceneType::None);

    ASSERT_TRUE(StepUntilScene(Data::scene_title));
    EXPECT_TRUE(PlayManager::Instance()->isFade);
    EXPECT_EQ(PlayManager::Instance()->sceneType, SceneType::None);
    auto* spinner = FindObjectOfType<FakeSpinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->calls, (std::vector<bool>{true}));
    // The title is the current controller; the splash never was.
    EXPECT_NE(PlayManager::Instance()->currentBase(), nullptr);

    ASSERT_TRUE(StepUntilScene(Data::scene_home));
    EXPECT_EQ(PlayManager::Instance()->sceneType, SceneType::Home);
    StepFor(0.1f);
    EXPECT_EQ(GameManager::Instance()->myRank, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("myrank"), 1);
}

}  // namespace
}  // namespace quillet
