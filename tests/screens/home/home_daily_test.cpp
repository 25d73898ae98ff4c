// The daily challenge as a player walks it: home, DAILY, the daily game to its end, the result with
// "Daily" and the streak, play again for a replay dealt from the start; the ordinary saved game stays
// as it was, and the home button's badge shows the streak once the day counted.
#include "core/contract/hosted_game.h"
#include "core/daily/daily_clock.h"
#include "core/daily/daily_mode.h"
#include "core/daily/daily_record.h"
#include "core/hosting/game_selector.h"
#include "core/state/game_ids.h"
#include "core/state/game_state_2048_bricks.h"
#include "core/state/user_progress.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "profile/game_data.h"
#include "screens/play/ctr_ui.h"
#include "screens/play/popup_continue.h"
#include "screens/result/ctr_result.h"
#include "tests/screens/common/screens_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace quillet::testing {
namespace {

constexpr int Rows = 8;
constexpr CalendarDate kMonday{2027, 1, 4};
const std::string kCountDown(GameIds::CountDown);

// A count-down game one landing from its end: the middle column full but for its top cell, where the
// falling brick sits; no brick touches another of its number.
std::string GameAboutToEnd(int score) {
    GameState2048Bricks state;
    std::vector<int> field(static_cast<std::size_t>(5 * Rows), 0);
    for (int y = 0; y < Rows; ++y) field[static_cast<std::size_t>(2 * Rows + y)] = 5 + y % 2;
    field[static_cast<std::size_t>(2 * Rows + Rows - 1)] = 9;
    state.SetField(field);
    state.SetCurrentBrick({2, Rows - 1});
    state.SetNextBrick(3);
    state.SetScore(score);
    return state.ToJson();
}

class HomeDailyTest : public ScreensFixture {
protected:
    HomeDailyTest() {
        GameData::SetNickName("Tester");
        DailyClock::Set([] { return kMonday; });
        DailyMode::Set(false);
    }
    ~HomeDailyTest() override {
        DailyClock::Set({});
        DailyMode::Set(false);
    }

    // `path`: an object's name, then the names of children under it ("DailyRow/Streak").
    GameObject* FindPath(const std::string& path) {
        const std::size_t slash = path.find('/');
        GameObject* object = world.Find(path.substr(0, slash));
        return object && slash != std::string::npos ? object->Find(path.substr(slash + 1)) : object;
    }
    std::string TextOf(const std::string& name) {
        GameObject* object = FindPath(name);
        const Text* text = object ? object->GetComponent<Text>() : nullptr;
        return text ? text->text : std::string();
    }
    bool Active(const std::string& name) {
        GameObject* object = FindPath(name);
        return object && object->activeInHierarchy();
    }
    HostedGame* Game() {
        const CtrUI* ui = CtrUI::instance();
        return ui ? ui->game.Get() : nullptr;
    }
};

TEST_F(HomeDailyTest, HomeDailyGameOverResultShowsDailyAndTheStreakThenPlayAgainReplays) {
    UserProgress::Current().SetCurrentGameId(kCountDown);
    const std::string ordinary = GameAboutToEnd(4321);
    PlayerPrefs::SetString(kCountDown, ordinary);
    // Today's daily game, left one landing from its end earlier today.
    PlayerPrefs::SetString(DailyStateKey(kCountDown), GameAboutToEnd(700));
    DailyRecord{.games = {{kCountDown, 0, DayNumber(kMonday), 0}}}.Save();

    Load("2_Home");
    StepFor(0.5f);
    EXPECT_FALSE(Active("DailyButton/StreakBadge"));  // no streak yet
    ASSERT_TRUE(Click("DailyButton"));
    ASSERT_TRUE(WaitForScene("3_Play"));
    StepFor(0.1f);
    auto* selector = dynamic_cast<GameSelector*>(CtrUI::instance()->host.Get());
    ASSERT_TRUE(selector);
    EXPECT_TRUE(selector->dailyToggle->isOn());
    ASSERT_TRUE(Game());
    EXPECT_EQ(Game()->GameId(), kCountDown);
    EXPECT_EQ(Game()->Score(), 700);  // the daily game, not the ordinary one

    ASSERT_TRUE(StepUntil([&] { return Game()->IsGameOver(); }, 400));
    StepFor(2.0f);
    ASSERT_TRUE(Click("NoThanksButton"));
    ASSERT_TRUE(WaitForScene("4_Result"));
    StepFor(0.5f);
    EXPECT_EQ(TextOf("Title"), "DAILY CHALLENGE");
    EXPECT_TRUE(Active("DailyRow"));
    EXPECT_FALSE(Active("Level"));
    EXPECT_EQ(TextOf("DailyRow/Streak"), "1-DAY STREAK");
    EXPECT_EQ(TextOf("DailyRow/Detail"), "DAILY BEST 700");
    EXPECT_EQ(PlayerPrefs::GetString(kCountDown), ordinary);

    // The buttons take presses once the result has counted up and they have grown.
    const Ref<CtrResult> result = FindObjectOfType<CtrResult>();
    ASSERT_TRUE(result);
    ASSERT_TRUE(StepUntil([&] { return !result->isShow(); }, 600));
    StepFor(0.3f);
    ASSERT_TRUE(Click("PlayAgainButton"));
    ASSERT_TRUE(WaitForScene("3_Play", 600));
    StepFor(0.2f);
    ASSERT_TRUE(Game());
    EXPECT_TRUE(DailyMode::IsOn());
    EXPECT_EQ(Game()->Score(), 0);  // a replay: today's board from the start
    EXPECT_FALSE(Game()->IsGameOver());
    EXPECT_EQ(PlayerPrefs::GetString(kCountDown), ordinary);
    EXPECT_EQ(DailyRecord::Load().streak, 1);
}

TEST_F(HomeDailyTest, TheBadgeShowsTheStreakAndTheStartPanelPlaysTheOrdinaryGame) {
    DailyRecord{.streak = 3, .lastDay = DayNumber(kMonday) - 1, .longestStreak = 3}.Save();
    DailyMode::Set(true);  // left on by an earlier daily game
    Load("2_Home");
    StepFor(0.5f);
    ASSERT_TRUE(Active("DailyButton/StreakBadge"));
    EXPECT_EQ(TextOf("DailyButton/StreakBadge/Streak"), "3");

    ASSERT_TRUE(Click("PlayButton"));
    StepFor(0.5f);
    ASSERT_TRUE(Click("StartButton"));
    ASSERT_TRUE(WaitForScene("3_Play"));
    EXPECT_FALSE(DailyMode::IsOn());
    EXPECT_FALSE(PlayerPrefs::HasKey(DailyStateKey(UserProgress::Current().CurrentGameId())));
}

}  // namespace
}  // namespace quillet::testing
