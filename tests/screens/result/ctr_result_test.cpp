// The result screen: statistics and the stored game, the new best, awards and level-ups of
// brick-breaker games, the buttons, and replays that wait for an interstitial.
#include "core/state/user_progress.h"
#include "platform/engine/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/services/game_services.h"
#include "platform/services/timed_event_analytics.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "screens/result/ctr_result.h"
#include "shell/ads/placement_id.h"
#include "profile/game_data.h"
#include "tests/screens/common/screens_fixture.h"

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace quillet::testing {
namespace {

class ResultTest : public ScreensFixture {
protected:
    void Open(int score, int stars) {
        Session().score = score;
        Session().stars = stars;
        Load("4_Result");
        result = FindObjectOfType<CtrResult>();
        ASSERT_TRUE(result);
    }
    // The sequence has ended and the buttons have grown to full size.
    void Finish() {
        ASSERT_TRUE(StepUntil([&] { return !result->isShow(); }, 600));
        StepFor(0.3f);
    }
    float ScaleOf(const Ref<GameObject>& object) { return object->transform().localScale.x; }

    std::optional<std::int64_t> Reported(std::string_view board = GameServices::kHighScores) {
        std::optional<std::int64_t> best;
        bool answered = false;
        services->games.LoadLocalUserScore(board, {}, [&](std::optional<LeaderboardScore> s) {
            answered = true;
            if (s) best = s->value;
        });
        StepUntil([&] { return answered; }, 10);
        return best;
    }

    Ref<CtrResult> result;
};

TEST_F(ResultTest, AScoreBelowTheBestShowsNoRibbonAndReportsNothing) {
    services->games.Initialize();
    GameData::SetBestScore(1200);
    Open(1000, 3);
    Finish();
    EXPECT_FALSE(result->objRibon->activeSelf());
    EXPECT_EQ(result->textScore->text, "1,000");
    EXPECT_EQ(result->textBestScore->text, "1,200");
    EXPECT_EQ(GameData::BestScore(), 1200);
    EXPECT_FALSE(Reported().has_value());
    EXPECT_NEAR(ScaleOf(result->buttonHome), 1.0f, 1e-3f);
    EXPECT_NEAR(ScaleOf(result->buttonPlay), 1.0f, 1e-3f);
}

TEST_F(ResultTest, ANewBestCountsUpUnderTheRibbonAndIsReported) {
    services->games.Initialize();
    GameData::SetBestScore(1200);
    Open(1500, 6);
    StepFor(0.7f);
    EXPECT_TRUE(result->objRibon->activeSelf());
    Finish();
    EXPECT_NEAR(ScaleOf(result->objRibon), 1.0f, 1e-3f);
    EXPECT_EQ(result->textBestScore->text, "1,500");
    EXPECT_EQ(GameData::BestScore(), 1500);
    EXPECT_EQ(GameData::BestStars(), 6);
    EXPECT_EQ(Reported(), 1500);
}

TEST_F(ResultTest, TheGameIsCountedAndStoredForAReplay) {
    Open(3001, 120);
    EXPECT_EQ(Session().counters.countPlay, 1);
    EXPECT_EQ(Session().counters.countAllStars, 120);
    EXPECT_EQ(PlayerPrefs::GetInt(GameData::Key::total_stars), 120);
    EXPECT_EQ(GameData::CountPlay(), 1);
    EXPECT_EQ(GameData::CountAllStars(), 120);
    EXPECT_EQ(GameData::Save_Score(), 3001);
    EXPECT_EQ(GameData::Save_Stars(), 120);
    EXPECT_EQ(result->textTurn->text, "Stars 120");
}

TEST_F(ResultTest, AGameWithoutStarsLeavesTheStarTotalAbsent) {
    Open(200, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey(GameData::Key::total_stars));
    EXPECT_EQ(Session().counters.countAllStars, 0);
}

TEST_F(ResultTest, APuzzleGameAwardsNothingAndTheButtonsStillAppear) {
    Open(2500, 10);
    Finish();
    EXPECT_FALSE(result->isExpAnimation);
    EXPECT_EQ(ScaleOf(result->coinObject), 0.0f);
    EXPECT_EQ(GameData::PlayerLevel(), 1);
    EXPECT_EQ(GameData::PlayerExp(), 0.0f);
    EXPECT_EQ(GameData::Coin(), 0);
    EXPECT_NEAR(ScaleOf(result->buttonPlay), 1.0f, 1e-3f);
}

// Puzzle games give no experience: the screen shows the player's level and no bar that never moves.
TEST_F(ResultTest, APuzzleGameShowsTheLevelWithoutAnExperienceBar) {
    GameData::SetPlayerLevel(4);
    GameData::SetPlayerExp(1200);
    Open(2500, 10);
    Finish();
    EXPECT_EQ(result->textLv->text, "4");
    EXPECT_TRUE(result->textLv->gameObject().activeInHierarchy());
    EXPECT_FALSE(result->slideExpBar->gameObject().activeInHierarchy());
    EXPECT_TRUE(result->expHint->activeInHierarchy());
    EXPECT_FALSE(result->levelupText->gameObject().activeInHierarchy());
}

// Mended: a ball-shooter best was reported nowhere; it goes to the mode's own board, not the puzzles'.
TEST_F(ResultTest, ANewBallShooterBestIsReportedToItsOwnBoard) {
    services->games.Initialize();
    Session().playedMode = SavedMode::BrickBreaker;
    GameData::SetBestScoreBreaker(900);
    Open(1100, 30);
    Finish();
    EXPECT_EQ(GameData::BestScoreBreaker(), 1100);
    EXPECT_EQ(Reported(GameServices::kHighScoresBreaker), 1100);
    EXPECT_FALSE(Reported().has_value());
}

TEST_F(ResultTest, ABrickBreakerGameEarnsExperienceAndCoinsAndLevelsUpFromLevelOne) {
    Session().playedMode = SavedMode::BrickBreaker;
    Session().starsCaption = "Turn";
    Session().counters.countBreakeBrick = 30;
    Session().counters.countLuckyBonus = 1;
    Session().counters.countAllClear = 0;
    Open(2500, 10);
    Finish();
    EXPECT_TRUE(result->buttonReplay->activeSelf());  // the brick-breaker's replay from stored values
    EXPECT_TRUE(result->slideExpBar->gameObject().activeInHierarchy());
    EXPECT_FALSE(result->expHint->activeInHierarchy());
    EXPECT_TRUE(Log::Contains("addexp : 149"));
    EXPECT_EQ(GameData::Coin(), 20);
    EXPECT_EQ(result->textCoin->text, "20");
    EXPECT_NEAR(ScaleOf(result->coinObject), 1.0f, 1e-3f);
    EXPECT_EQ(GameData::PlayerLevel(), 2);
    EXPECT_FLOAT_EQ(GameData::PlayerExp(), 148.0f);
    EXPECT_FLOAT_EQ(GameData::PlayerMaxExp(), 5002.0f);
    EXPECT_NEAR(result->slideExpBar->value(), 148.0f / 5002.0f, 1e-4f);
    EXPECT_EQ(result->textLv->text, "2");
    EXPECT_TRUE(result->levelupText->gameObject().activeSelf());
    EXPECT_FALSE(result->isExpAnimation);
    EXPECT_FALSE(result->sliderAnim);
    EXPECT_EQ(result->textTurn->text, "Turn 10");
    // Measured against and stored as the mode's own best; the last game is stored as this mode's.
    EXPECT_EQ(GameData::BestScoreBreaker(), 2500);
    EXPECT_EQ(GameData::BestScore(), 0);
    EXPECT_EQ(GameData::Save_Mode(), SavedMode::BrickBreaker);
}

TEST_F(ResultTest, APuzzleResultAfterABrickBreakerGameAwardsNothing) {
    // Counters a brick-breaker game left behind do not make the next puzzle game's result pay.
    Session().counters.countBreakeBrick = 30;
    Session().counters.countLuckyBonus = 1;
    Session().playedMode = SavedMode::Puzzle;
    Open(2500, 10);
    Finish();
    EXPECT_EQ(GameData::Coin(), 0);
    EXPECT_EQ(GameData::PlayerExp(), 0.0f);
    EXPECT_EQ(GameData::Save_Mode(), SavedMode::Puzzle);
}

TEST_F(ResultTest, ExperienceArrivingWhileTheBarMovesIsDropped) {
    GameData::SetPlayerLevel(3);
    Open(0, 0);
    result->GetExp(100);
    result->GetExp(50);
    StepFor(0.6f);
    EXPECT_FLOAT_EQ(GameData::PlayerExp(), 100.0f);
}

TEST_F(ResultTest, TheBackKeyWaitsForTheSequenceAndThenGoesHome) {
    Open(500, 1);
    PressKey("Escape");
    EXPECT_FALSE(Session().isLoadScene);
    Finish();
    PressKey("Escape");
    EXPECT_TRUE(Session().isLoadScene);
    ASSERT_TRUE(WaitForScene("2_Home"));
}

TEST_F(ResultTest, PlayAgainStartsAFreshGame) {
    Open(500, 1);
    Finish();
    ASSERT_TRUE(Click("PlayAgainButton"));
    EXPECT_FALSE(Session().isSaveGameStart);
    ASSERT_TRUE(WaitForScene("3_Play"));
    StepFor(0.1f);
    EXPECT_EQ(Session().score, 0);
}

// Mended: REPLAY started a count-down game from the whole last score and stars, for free, so every
// replay added the last total again (best score and leaderboard without limit). After a puzzle game
// it starts afresh; only the start panel's resume offer starts from stored values.
TEST_F(ResultTest, AfterAPuzzleGameTheReplayStartsAFreshGameAndIsNotOffered) {
    Open(800, 2);
    Finish();
    EXPECT_FALSE(result->buttonReplay->activeSelf());  // PLAY AGAIN is the one way on
    result->ClickReplay();
    EXPECT_FALSE(Session().isSaveGameStart);
    ASSERT_TRUE(WaitForScene("3_Play"));
    StepFor(0.1f);
    EXPECT_EQ(Session().score, 0);
    EXPECT_EQ(UserProgress::Current().Stars(), 0);
}

// Mended: with "no_ads" bought, interstitials still played before a replay.
TEST_F(ResultTest, AfterRemoveAdsAReplayShowsNoInterstitial) {
    UserProgress::Current().OnItemPurchased(std::string(kNoAdsItem));
    AdsReady();
    Open(500, 1);
    Finish();
    result->ClickReplay();
    EXPECT_FALSE(services->ads.IsShowing());
    EXPECT_TRUE(Session().isLoadScene);
}

TEST_F(ResultTest, AReplayBehindAnInterstitialGoesOnWhenItClosesOrAfterAMinute) {
    AdsReady();
    Open(500, 1);
    Finish();
    result->ClickReplay();
    ASSERT_TRUE(services->ads.IsShowing());
    EXPECT_FALSE(Session().isLoadScene);
    ASSERT_TRUE(StepUntil([&] { return Session().isLoadScene; }, 400));  // the card ran out and closed
    ASSERT_TRUE(WaitForScene("3_Play"));

    StepFor(0.6f);
    Open(500, 1);
    Finish();
    result->ClickReplay();
    ASSERT_TRUE(result->isWaitingForInterstitial());
    for (int i = 0; i < 590; ++i) world.Step(0.1f);  // the card is never stepped: it stays up
    EXPECT_FALSE(Session().isLoadScene);
    for (int i = 0; i < 20 && !Session().isLoadScene; ++i) world.Step(0.1f);
    EXPECT_TRUE(Session().isLoadScene);
    EXPECT_FALSE(Session().isSaveGameStart);
}

// The level number of the analytics event counts the games of this run, whatever game each was.
TEST_F(ResultTest, TheLevelPlayEventCountsTheGamesOfTheRun) {
    for (const char* game : {"", "", "breaker"}) {
        Session().playGame = game;
        Load("3_Play");
        Open(100, 1);
    }
    std::vector<std::string> levels;
    std::ifstream in(dir / TimedEventAnalytics::kFileName);
    for (std::string line; std::getline(in, line);) {
        const auto record = nlohmann::ordered_json::parse(line);
        if (record.value("event", "") == "level_play" && record["record"] == "timed_event_begin")
            levels.push_back(record["params"]["level_no"]);
    }
    EXPECT_EQ(levels, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(GameData::CountPlay(), 3);
}

}  // namespace
}  // namespace quillet::testing
