// Fast-forward of a volley: which speed a volley runs at, the badge, x1 again between volleys and
// once the mode is gone, and the same game at every speed (the physics keeps its step).
#include "breaker/saved_breaker_game.h"
#include "breaker/volley_speed.h"
#include "breaker_fixture.h"
#include "platform/engine/time.h"
#include "platform/ui/text.h"

#include <array>
#include <string>

namespace quillet::breaker_test {
namespace {

struct SpeedCase {
    const char* name;
    float volleySeconds;
    float heldSeconds;  // below 0: not held
    bool automatic;
    int speed;
};

class SpeedRule : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedRule, HoldAndLongVolleysSpeedUp) {
    const SpeedCase& c = GetParam();
    EXPECT_EQ(VolleySpeed::SpeedFor(c.volleySeconds, c.heldSeconds, c.automatic), c.speed);
}

INSTANTIATE_TEST_SUITE_P(
    Volleys, SpeedRule,
    ::testing::Values(SpeedCase{"Fresh", 0, -1, true, 1}, SpeedCase{"JustUnderThreeSeconds", 2.99f, -1, true, 1},
                      SpeedCase{"ThreeSeconds", 3, -1, true, 2}, SpeedCase{"LongWithoutAutomatic", 9, -1, false, 1},
                      SpeedCase{"PressedNow", 0, 0, true, 2}, SpeedCase{"HeldJustUnderAMoment", 0.5f, 0.79f, true, 2},
                      SpeedCase{"HeldAMoment", 0.5f, 0.8f, true, 3}, SpeedCase{"HeldInALongVolley", 5, 2, true, 3},
                      SpeedCase{"HeldWithoutAutomatic", 5, 0.1f, false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

class VolleySpeedGame : public BreakerFixture {
protected:
    VolleySpeed* Speed() { return FindObjectOfType<VolleySpeed>(); }
    GameObject* Badge() { return Speed()->badge.Get(); }
};

TEST_F(VolleySpeedGame, AHoldRunsTheVolleyFasterWithItsBadgeAndTheNextTurnStartsAtNormalSpeed) {
    Build();
    VolleySpeed* speed = Speed();
    speed->Press();  // between volleys a press only aims
    Frames(1);
    EXPECT_EQ(speed->Speed(), 1);

    Player* player = Player::instance();
    player->SetAimAngle(20);
    player->ShotBall();
    speed->Press();
    Frames(1);
    EXPECT_EQ(speed->Speed(), 2);
    EXPECT_FLOAT_EQ(Time::fastForward(), 2);
    ASSERT_TRUE(Badge()->activeSelf());
    EXPECT_EQ(speed->badgeText->text, VolleySpeed::BadgeText(2));
    Frames(60);
    if (player->HasBallsInFlight()) {
        EXPECT_EQ(speed->Speed(), 3);
        EXPECT_EQ(speed->badgeText->text, VolleySpeed::BadgeText(3));
    }

    // Still held when the volley ends: the next volley starts at x1 all the same.
    ASSERT_TRUE(RunUntil([&] { return !game->IsLock(); }));
    EXPECT_EQ(speed->Speed(), 1);
    EXPECT_FLOAT_EQ(Time::fastForward(), 1);
    EXPECT_FALSE(Badge()->activeSelf());
    player->ShotBall();
    Frames(1);
    EXPECT_EQ(speed->Speed(), 1);
}

TEST_F(VolleySpeedGame, LeavingTheModeMidVolleyLeavesTheGameAtNormalSpeed) {
    Build();
    Player::instance()->ShotBall();
    Speed()->Press();
    Frames(2);
    ASSERT_GT(Time::fastForward(), 1);
    Destroy(&game->gameObject());
    Frames(1);
    EXPECT_FLOAT_EQ(Time::fastForward(), 1);
}

// How a game is played: whole game at a fixed speed, or with the mode's own fast-forward.
struct PlayCase {
    const char* name;
    float forcedSpeed;  // 0: the mode sets the speed
    bool automatic;
    bool held;          // the field is pressed after every release
    int volley = 0;     // balls of every volley; 0: as the game grows it
};

// What a game ended with: the turn, the score and the stored game (rows, points, launcher, balls).
struct Outcome {
    int turn = 0;
    int score = 0;
    std::string stored;
    int frames = 0;
};

class SameGame : public VolleySpeedGame, public ::testing::WithParamInterface<PlayCase> {
protected:
    Outcome Play(const PlayCase& c) {
        Build();
        VolleySpeed* speed = Speed();
        speed->automatic = c.automatic;
        if (c.forcedSpeed > 0) {
            speed->SetEnabled(false);
            Time::SetFastForward(c.forcedSpeed);
        }
        // A recorded game: the aims of twenty turns.
        static constexpr std::array<float, 20> aims = {35, -50, 12, 70, -25, 55, -8, -70, 20, 45,
                                                       -35, 5, 62, -15, 28, -60, 80, -40, 3, 50};
        Outcome outcome;
        for (float aim : aims) {
            if (game->isGameOver) break;
            Player* player = Player::instance();
            if (c.volley > 0) player->ballMaxCount = player->ballCount = c.volley;
            player->SetAimAngle(aim);
            player->ShotBall();
            if (c.held) speed->Press();
            EXPECT_TRUE(RunUntil([&] {
                ++outcome.frames;
                return game->isGameOver || !game->IsLock();
            }, 60 * 60));
            speed->Release();
        }
        outcome.turn = game->turnCount;
        outcome.score = Session().score;
        outcome.stored = PlayerPrefs::GetString(SavedBreakerGame::Key);
        return outcome;
    }
};

TEST_P(SameGame, EndsAsAtNormalSpeed) {
    const Outcome normal = Play({"Normal", 0, false, false, GetParam().volley});
    const int normalFrames = normal.frames;
    world.reset();
    world = std::make_unique<World>();
    PlayerPrefs::Use(nullptr);
    Random::InitState(7);
    const Outcome fast = Play(GetParam());
    EXPECT_EQ(fast.turn, normal.turn);
    EXPECT_EQ(fast.score, normal.score);
    EXPECT_EQ(fast.stored, normal.stored);
    EXPECT_GT(normal.turn, 10) << "the game ended too early to compare much";
    EXPECT_LT(fast.frames, normalFrames) << "the game was not played any faster";
}

INSTANTIATE_TEST_SUITE_P(Speeds, SameGame,
                         ::testing::Values(PlayCase{"Double", 2, false, false}, PlayCase{"Triple", 3, false, false},
                                           PlayCase{"Automatic", 0, true, false}, PlayCase{"Held", 0, true, true},
                                           // More balls than the pool was filled with.
                                           PlayCase{"TripleBigVolleys", 3, false, false, 120}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet::breaker_test
