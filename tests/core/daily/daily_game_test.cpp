// A daily game as the host runs it, with a fake clock and a small game that deals numbers onto its
// field: kept apart from the ordinary saved game, resumed after a kill, dealt again for a replay,
// dropped the next day, and counted for the streak once a day.
#include "core/contract/hosted_game.h"
#include "core/daily/daily_clock.h"
#include "core/daily/daily_game.h"
#include "core/daily/daily_seed.h"
#include "core/state/game_ids.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "tests/core/support/core_fixture.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace quillet {
namespace {

const std::string kGame(GameIds::Rings);
constexpr CalendarDate kMonday{2027, 1, 4};

// Deals three numbers when a game starts and one per move, saving after each, as the puzzles do.
class DealingGame final : public HostedGame {
public:
    int Score() const override { return state ? state->Score() : 0; }
    bool IsGameOver() const override { return state && state->IsGameOver(); }

    void Move() {
        std::vector<int> field = state->GetField();
        field.push_back(Random::Deal().Range(1, 1000));
        state->SetField(field);
        UserProgress::Current().SaveGameState(GameId());
    }
    void End(int score) {
        state->SetScore(score);
        state->SetIsGameOver(true);
        UserProgress::Current().SaveGameState(GameId());
        RaiseGameOver();
    }
    std::vector<int> Field() const { return state->GetField(); }

    std::shared_ptr<GameState> state;

protected:
    void Start() override {
        auto& progress = UserProgress::Current();
        state = progress.GetGameState<GameState>(GameId());
        if (!state) {
            state = std::make_shared<GameState>();
            progress.SetGameState(GameId(), state);
        }
        if (!state->IsGameOver() && !state->GetField().empty()) return;  // picks up the stored game
        state->SetIsGameOver(false);
        state->SetScore(0);
        state->SetField({});
        for (int i = 0; i < 3; ++i) Move();
    }
};

// The numbers a stream of that day's seed deals, first to last.
std::vector<int> Dealt(const CalendarDate& day, int count) {
    RandomStream stream(DailySeed(day, kGame));
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i) numbers.push_back(stream.Range(1, 1000));
    return numbers;
}

class DailyGameTest : public testing_support::CoreFixture {
protected:
    DailyGameTest() {
        Log::Init(spdlog::level::off);
        SetToday(kMonday);
    }
    ~DailyGameTest() override {
        if (object) DestroyImmediate(object);
        DailyClock::Set({});
    }
    void SetToday(CalendarDate day) {
        DailyClock::Set([day] { return day; });
    }

    // As the host builds a daily game; whatever else draws from the shared stream meanwhile.
    DealingGame& Open(bool daily = true) {
        if (object) DestroyImmediate(object);
        Random::InitState(++noiseSeed);
        const int day = daily ? DailyGame::Begin(kGame) : 0;
        if (!daily) DailyGame::EndAny();
        object = CreateObject(kGame, nullptr);
        auto* game = object->AddComponent<DealingGame>();
        if (daily) object->AddComponent<DailyGame>()->Attach(*game, day);
        Frames(1);
        Random::Range(0, 10);
        return *game;
    }
    // The process ends (nothing more is written) and a new one reads the same store.
    void Kill() {
        DestroyImmediate(object);
        object = nullptr;
        UserProgress::Unload();
    }

    GameObject* object = nullptr;
    std::uint32_t noiseSeed = 0;
};

TEST_F(DailyGameTest, KeepsTheOrdinaryGameApart) {
    DealingGame& ordinary = Open(false);
    ordinary.Move();
    const std::string stored = PlayerPrefs::GetString(kGame);

    DealingGame& daily = Open();
    daily.Move();
    daily.End(50);
    EXPECT_EQ(PlayerPrefs::GetString(kGame), stored);
    EXPECT_TRUE(PlayerPrefs::HasKey(DailyStateKey(kGame)));

    const std::vector<int> field = nlohmann::json::parse(stored)["field"].get<std::vector<int>>();
    EXPECT_EQ(Open(false).Field(), field);  // the ordinary game picks up where it stood
}

TEST_F(DailyGameTest, AKilledDailyGameResumesWithTheSameDeal) {
    Open().Move();
    Kill();
    DealingGame& resumed = Open();
    EXPECT_EQ(resumed.Field(), Dealt(kMonday, 4));
    resumed.Move();
    EXPECT_EQ(resumed.Field(), Dealt(kMonday, 5));  // the next piece is the one the day deals fifth
}

TEST_F(DailyGameTest, AReplayIsDealtAgainAndCountsOnce) {
    DealingGame& first = Open();
    EXPECT_EQ(first.Field(), Dealt(kMonday, 3));
    first.Move();
    first.End(120);
    ASSERT_TRUE(DailyGame::LastOutcome());
    EXPECT_TRUE(DailyGame::LastOutcome()->counted);
    EXPECT_EQ(DailyGame::LastOutcome()->finish.streak, 1);

    DealingGame& replay = Open();
    EXPECT_EQ(replay.Field(), Dealt(kMonday, 3));
    EXPECT_FALSE(DailyGame::LastOutcome());  // a new game: nothing to tell yet
    replay.End(300);
    EXPECT_FALSE(DailyGame::LastOutcome()->counted);
    EXPECT_EQ(DailyGame::LastOutcome()->finish.streak, 1);
    EXPECT_EQ(DailyGame::LastOutcome()->finish.best, 300);
    EXPECT_TRUE(DailyGame::LastOutcome()->finish.newBest);
}

TEST_F(DailyGameTest, TheNextDayDropsYesterdaysGameAndDealsANewBoard) {
    Open().Move();  // left unfinished on Monday
    SetToday(DateOfDay(DayNumber(kMonday) + 1));
    DealingGame& tuesday = Open();
    EXPECT_EQ(tuesday.Field(), Dealt(DateOfDay(DayNumber(kMonday) + 1), 3));
    EXPECT_NE(tuesday.Field(), Dealt(kMonday, 3));
    tuesday.End(10);
    EXPECT_EQ(DailyGame::LastOutcome()->finish.streak, 1);  // Monday's game never finished
}

TEST_F(DailyGameTest, TheStreakFollowsTheFakeClock) {
    const struct {
        int dayAfterMonday;
        bool counted;
        int streak;
    } days[] = {{0, true, 1}, {0, false, 1}, {1, true, 2}, {3, true, 1}, {2, false, 1}, {4, true, 2}};
    for (const auto& d : days) {
        SetToday(DateOfDay(DayNumber(kMonday) + d.dayAfterMonday));
        Open().End(1);
        EXPECT_EQ(DailyGame::LastOutcome()->counted, d.counted) << d.dayAfterMonday;
        EXPECT_EQ(DailyGame::LastOutcome()->finish.streak, d.streak) << d.dayAfterMonday;
    }
}

TEST_F(DailyGameTest, TheThemeStaysTheOrdinaryGames) {
    DealingGame& ordinary = Open(false);
    ordinary.state->SetThemeId("Forest");
    ordinary.state->SetScore(77);
    UserProgress::Current().SaveGameState(kGame);
    UserProgress::Current().SetCurrentGameId(kGame);
    Kill();

    Open();
    auto& progress = UserProgress::Current();
    EXPECT_EQ(progress.CurrentThemeId(), "Forest");
    progress.SetCurrentThemeId("Ocean");
    const auto stored = nlohmann::json::parse(PlayerPrefs::GetString(kGame));
    EXPECT_EQ(stored["themeId"], "Ocean");
    EXPECT_EQ(stored["score"], 77);  // the rest of the ordinary game as it was
}

}  // namespace
}  // namespace quillet
