// The session manager: one load at a time, the clock and input around a load, the overlay it owns,
// the camera-flash loop, the pools' clean-up and the statistics roll-up of one run.
#include "core/contract/pause_reasons.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "shell/flow/placeholder_scenes.h"
#include "shell/flow/play_manager.h"
#include "shell/pool/pool.h"
#include "profile/data.h"
#include "profile/game_data.h"
#include "profile/game_stats_store.h"
#include "core/state/game_ids.h"
#include "platform/prefs/prefs_store.h"
#include "tests/shell/shell_fixture.h"

namespace quillet {
namespace {

using testing::FakeOverlay;

// Drives the session manager singleton through a stepped world and reads the outcome from its
// fields, the active scene, the fake overlay, the clock and the stored statistics. A test asks for
// a load and then steps frames until isLoadScene drops, so a check placed between the two sees the
// state during the load. The placeholder scenes are registered in the constructor, before a test
// can ask for one.
class PlayManagerTest : public testing::ShellFixture {
protected:
    PlayManagerTest() { RegisterPlaceholderScenes(); }

    PlayManager& Manager() { return *PlayManager::Instance(); }
    FakeOverlay& Overlay() { return *dynamic_cast<FakeOverlay*>(Manager().commonUI.Get()); }
    // An ASSERT in a helper leaves just the helper: after a timeout the test counts as failed, but
    // its later lines still run.
    void FinishLoad() { ASSERT_TRUE(StepUntil([this] { return !Manager().isLoadScene; })); }
};

TEST_F(PlayManagerTest, TwoLoadsInOneFrameLoadOnlyTheFirstScene) {
    Manager().LoadScene(Data::scene_home);
    Manager().LoadScene(Data::scene_play);
    FinishLoad();
    // Gives a second load that was wrongly kept for later the time to show itself.
    StepFor(0.5f);
    EXPECT_EQ(world.scenes().activeSceneName(), Data::scene_home);
    EXPECT_EQ(Manager().sceneType, SceneType::Home);
    EXPECT_EQ(Manager().GetSceneName(), Data::scene_home);
    EXPECT_EQ(Manager().scene, Data::scene_home);
}

// A pause held by an object of the scene, as an open pause popup holds one.
struct PauseHolder : Component {
    // The hold is a member, so it ends with its component when the old scene's objects go; the
    // test never releases it by hand.
    PauseHold hold{PauseReason::PausePopup};
};

// Home or again from the pause popup: the clock runs while the next scene loads (the old scene's
// fades and the camera flashes go on), but no game takes input until the load is done.
TEST_F(PlayManagerTest, TheClockRunsDuringALoadEvenUnderAPausePopupWhileInputWaits) {
    CreateObject("PausePopup")->AddComponent<PauseHolder>()->hold.Hold();
    ASSERT_EQ(Time::timeScale(), 0.0f);
    Manager().LoadScene(Data::scene_play);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(PauseReasons::AnyHeld());  // what gates the games' input
    Step();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    FinishLoad();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(PauseReasons::AnyHeld());
    EXPECT_EQ(Manager().sceneType, SceneType::Play);
}

TEST_F(PlayManagerTest, OwnsTheOverlayAndSwitchesInputBackOnAfterALoad) {
    ASSERT_TRUE(Manager().commonUI);
    EXPECT_TRUE(Manager().commonUI->gameObject().dontDestroyOnLoad);
    ASSERT_NE(Manager().overlay(), nullptr);
    Manager().SetIsTouch(false);
    Manager().LoadScene(Data::scene_result);
    FinishLoad();
    // The whole list is compared, so an extra switch during the load fails as well as a wrong
    // final state.
    EXPECT_EQ(Overlay().inputSwitches, (std::vector<bool>{false, true}));
    EXPECT_EQ(Manager().sceneType, SceneType::Result);
    // The overlay lives on with the session manager, and goes with it.
    Ref<Component> overlay = Manager().commonUI;
    EXPECT_TRUE(overlay);
    world.Destroy(&Manager().gameObject());
    EXPECT_FALSE(overlay);
}

TEST_F(PlayManagerTest, CurrencySettersRefreshTheOverlaysCoinText) {
    Manager();
    GameData::SetCoin(30);
    GameData::SetGem(2);
    EXPECT_EQ(Overlay().coinRefreshes, 2);
}

TEST_F(PlayManagerTest, TheCameraFlashLoopEndsWithTheNextLoad) {
    Manager().CameraSoundLoop();
    StepFor(1.0f);
    EXPECT_TRUE(Manager().cameraSoundLooping());
    Manager().LoadScene(Data::scene_home);
    FinishLoad();
    EXPECT_FALSE(Manager().cameraSoundLooping());
}

TEST_F(PlayManagerTest, InactivePooledObjectsGoBeforeTheLoad) {
    GameObject* keeper = world.CreateObject("Keeper");
    // The pool has to outlive the scene change, so that an empty count means its instances were
    // removed, not the pool itself.
    world.DontDestroyOnLoad(keeper);
    Resources::Register("Dot", [](GameObject* parent) { return CreateObject("Dot", parent); });
    Pool* pool = keeper->AddComponent<Pool>(PoolDef{"Dot", 4, false, 0});
    ASSERT_EQ(pool->inactiveCount(), 4);
    Manager().LoadScene(Data::scene_home);
    // Read without stepping a frame: the clean-up happens inside the LoadScene call.
    EXPECT_EQ(pool->inactiveCount(), 0);
}

TEST_F(PlayManagerTest, AnUnknownSceneDoesNotBlockLaterLoads) {
    Manager().LoadScene("9_Nowhere");
    // A flag left at true would make the next LoadScene be ignored, as the second request is in
    // the two-loads test.
    EXPECT_FALSE(Manager().isLoadScene);
    Manager().LoadScene(Data::scene_home);
    FinishLoad();
    EXPECT_EQ(world.scenes().activeSceneName(), Data::scene_home);
}

TEST_F(PlayManagerTest, ThreeGamesInOneRunAddThreeGamesToTheStatistics) {
    PlayManager& manager = Manager();
    for (int game = 1; game <= 3; ++game) {
        manager.counters.countPlay += 1;
        manager.counters.countAllStars += 2;
        GameData::SaveData();
    }
    EXPECT_EQ(GameData::CountPlay(), 3);
    EXPECT_EQ(GameData::CountAllStars(), 6);
    // The session counters keep their meaning.
    EXPECT_EQ(manager.counters.countPlay, 3);

    // A new brick-breaker game counts from 0 again.
    manager.counters.countBreakeBrick = 40;
    GameData::SaveData();
    manager.ResetSessionCounters();
    manager.counters.countBreakeBrick = 55;
    GameData::SaveData();
    EXPECT_EQ(GameData::CountBreakBricks(), 95);
}

// A player updating from a version without per-game statistics finds their figures before any game.
TEST_F(PlayManagerTest, AnOlderProfileIsCarriedOverWhenTheSessionStarts) {
    PlayerPrefs::SetInt(GameData::Key::CountPlay, 12);
    PlayerPrefs::SetInt(GameData::Key::BestScore, 8800);
    ASSERT_FALSE(GameStatsStore::Has(GameIds::CountDown));
    Manager();
    const GameStats stats = GameStatsStore::Read(GameIds::CountDown);
    EXPECT_EQ(stats.played, 12);
    EXPECT_EQ(stats.best, 8800);
    EXPECT_TRUE(PlayerPrefs::HasKey(GameStatsStore::MigratedKey));
}

TEST_F(PlayManagerTest, TheLeaderboardScreenOpensAfterSigningIn) {
    Manager().ShowLeaderboardUI();
    // Signing in takes until the next frame, so the screen cannot have opened yet.
    EXPECT_FALSE(Log::Contains("Leaderboard LeaderBoard_High_Scores"));
    Step();
    EXPECT_TRUE(services->games.IsSignedIn());
    EXPECT_TRUE(Log::Contains("Leaderboard LeaderBoard_High_Scores"));
}

}  // namespace
}  // namespace quillet
