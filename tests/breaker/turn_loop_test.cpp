// The turn loop through the whole mode: rows, game over at the last slot, the one continue, the
// resume from a stored game, and the launcher's recall of a ball that never comes back.
#include "breaker/block_base.h"
#include "breaker/button_rocket.h"
#include "breaker/drag_rotation.h"
#include "breaker_fixture.h"
#include "platform/engine/time.h"
#include "platform/physics/rigidbody2d.h"
#include "profile/game_data.h"
#include "tests/case_name.h"

#include <cmath>

namespace quillet::breaker_test {
namespace {

using breaker::RowSlots;

// Drives the mode from aim to next turn and checks how turns, rows, balls and the end of the game
// follow from each other. Most tests build the game, place rows or a ball by hand to reach a rare
// state quickly, then step frames until the lock opens or the game ends; the aim cases need no
// world and call the angle function directly. Waits are capped in frames, while durations are read
// from game time, since the two can drift apart during a long volley.
class TurnLoop : public BreakerFixture {
protected:
    // A row at `slot` holding only its pickup (keepBlocks false) or nothing at all (keepPickup false).
    BlockGroup* RowAt(int slot, bool keepPickup) {
        // The new row goes to the end of the list, which is how the next line finds it.
        CtrBlock::instance()->SpwanBlock(slot, 5);
        BlockGroup* row = Rows().back();
        std::vector<BlockBase*> items;
        // The pointers are copied first, so that the loop that destroys items does not walk the
        // row's own list while it may be changing.
        for (auto& item : row->blockBases) items.push_back(item.Get());
        for (BlockBase* item : items)
            if (!(keepPickup && item->isBall)) item->Destory();
        return row;
    }
};

TEST_F(TurnLoop, EveryRowHoldsOnePickupAndBlocksWithTheTurnsPoints) {
    Build();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    int pickups = 0;
    for (const auto& item : rows[0]->blockBases) {
        // A new game is at turn 1, so its blocks start with 1 point.
        if (item->isBall)
            ++pickups;
        else
            EXPECT_EQ(item->blockHealth, 1);
    }
    EXPECT_EQ(pickups, 1);
    EXPECT_GE(rows[0]->blockBases.size(), 2u);

    ASSERT_TRUE(Shoot(30));
    EXPECT_EQ(game->turnCount, 2);
    EXPECT_EQ(uiPort->turn, 2);
    EXPECT_EQ(Rows().size(), 2u);
    // The first row has moved from slot 0 to slot 1 and still leads the list, ahead of the row
    // added for turn 2.
    EXPECT_EQ(Rows().front()->id, 1);
}

struct LastSlotCase {
    const char* name;
    bool keepPickup;
    bool gameOver;
};

class LastSlot : public TurnLoop, public ::testing::WithParamInterface<LastSlotCase> {};

// A lone pickup counts as something left and ends the game, while an emptied row reaches the last
// slot without effect. The event must be raised exactly once or not at all.
TEST_P(LastSlot, ARowReachingTheLastSlotEndsTheGameOnlyWithSomethingLeft) {
    Build();
    int raised = 0;
    Connection over = static_cast<HostedGame*>(game)->GameOver.Subscribe([&raised] { ++raised; });
    // With 9 slots the row starts at slot 7, and the single step below takes it to slot 8, the
    // last.
    RowAt(RowSlots - 2, GetParam().keepPickup);
    CtrBlock::instance()->NextTurn(breaker::RowStepSeconds);
    // 40 frames give the move two thirds of a second to finish.
    Frames(40);
    EXPECT_EQ(game->isGameOver, GetParam().gameOver);
    EXPECT_EQ(raised, GetParam().gameOver ? 1 : 0);
    if (GetParam().gameOver) {
        EXPECT_EQ(Session().stars, game->turnCount);
        EXPECT_TRUE(game->CanContinue());
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, LastSlot,
                         ::testing::Values(LastSlotCase{"OnlyThePickup", true, true}, LastSlotCase{"Empty", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TurnLoop, TheOneContinueRemovesTheFourLowestRowsAndPlayGoesOn) {
    Build();
    // With the row from the start at slot 0, slots 0 to 5 are filled, and RowAt adds one at slot
    // 7. The step ends the game through that last row and leaves the other six at slots 1 to 6.
    for (int slot = 1; slot <= 5; ++slot) CtrBlock::instance()->SpwanBlock(slot, 3);
    RowAt(RowSlots - 2, true);
    CtrBlock::instance()->NextTurn(breaker::RowStepSeconds);
    ASSERT_TRUE(RunUntil([this] { return game->isGameOver; }));
    // The row at the last slot left; the first row and the five placed above it stay.
    ASSERT_EQ(Rows().size(), 6u);

    EXPECT_TRUE(game->Continue());
    EXPECT_FALSE(game->Continue());  // once per game
    ASSERT_TRUE(RunUntil([this] { return !game->IsLock(); }));
    EXPECT_FALSE(game->isGameOver);
    // Six rows less the four lowest leave two; the continue brings in no new row of its own.
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_FALSE(game->CanContinue());
}

// The stored fields are what the profile holds before the start, and the later ones are what the
// game must show after it. The field asked is the session's resume flag.
struct ResumeCase {
    const char* name;
    bool asked;
    const char* mode;
    int storedTurn, storedScore;
    int turn, balls, score;
    bool rocketReady;
};

class Resume : public BreakerFixture, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(Resume, StartsFromTheStoredBrickBreakerGameOnly) {
    const ResumeCase& c = GetParam();
    GameData::SetSave_Mode(c.mode);
    GameData::SetSave_Stars(c.storedTurn);
    GameData::SetSave_Score(c.storedScore);
    Session().isSaveGameStart = c.asked;
    Build();
    // The start uses up the request, whether or not the stored game was taken, so that a later
    // start does not resume by accident.
    EXPECT_FALSE(Session().isSaveGameStart);
    EXPECT_EQ(game->turnCount, c.turn);
    EXPECT_EQ(uiPort->turn, c.turn);
    EXPECT_EQ(Player::instance()->ballMaxCount, c.balls);
    EXPECT_EQ(uiPort->balls, c.balls);
    EXPECT_EQ(Session().score, c.score);
    EXPECT_EQ(uiPort->score, c.score);
    EXPECT_EQ(ButtonRocket::instance()->isRocketReady, c.rocketReady);
}

// Turns 24 and 25 sit on either side of the rocket's 25-turn meter. A stored puzzle game is
// ignored even when the resume is asked for, and a stored turn 0 with score -5 is raised to turn 1
// and score 0.
INSTANTIATE_TEST_SUITE_P(
    Stored, Resume,
    ::testing::Values(ResumeCase{"Turn37", true, "breaker", 37, 900, 37, 37, 900, true},
                      ResumeCase{"Turn24", true, "breaker", 24, 900, 24, 24, 900, false},
                      ResumeCase{"Turn25", true, "breaker", 25, 900, 25, 25, 900, true},
                      ResumeCase{"NotAsked", false, "breaker", 37, 900, 1, 1, 0, false},
                      ResumeCase{"PuzzleGameStored", true, "puzzle", 120, 3000, 1, 1, 0, false},
                      ResumeCase{"TurnZeroRaised", true, "breaker", 0, -5, 1, 1, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The target is the pointer's place with the launcher at the origin; no angle means that the
// pointer gives no aim.
struct AimCase {
    Vector2 target;
    std::optional<float> angle;
};

class Aim : public ::testing::TestWithParam<AimCase> {};

TEST_P(Aim, AngleFromTheLauncher) {
    const auto angle = DragRotation::AimAngle({0, 0}, GetParam().target);
    // Checked first, because reading an empty optional below would be undefined.
    ASSERT_EQ(angle.has_value(), GetParam().angle.has_value());
    if (angle) {
        EXPECT_NEAR(*angle, *GetParam().angle, 1e-3f);
    }
}

// Zero is straight up, left is positive and right negative, so {1, 1} gives -45. Angles stop at 83
// either way: {-1, -0.01} lies just over 90 degrees to the left and becomes 83. A pointer on the
// launcher has no direction, and NaN is refused.
INSTANTIATE_TEST_SUITE_P(Pointer, Aim,
                         ::testing::Values(AimCase{{0, 1}, 0.0f}, AimCase{{1, 1}, -45.0f}, AimCase{{-1, 1}, 45.0f},
                                           AimCase{{1, -1}, -83.0f}, AimCase{{-1, -1}, 83.0f},
                                           AimCase{{-1, -0.01f}, 83.0f}, AimCase{{0, 0}, std::nullopt},
                                           AimCase{{NAN, 1}, std::nullopt}),
                         [](const auto& info) {
                             return case_name::Of("X{}Y{}", info.param.target.x, info.param.target.y);
                         });

// Mended: the vertical-speed floor let a shallow shot climb the empty field for about 10 s, and the
// watchdog recalled the steepest ones. Every shot now comes back by itself in about 4 s.
class EmptyField : public TurnLoop, public ::testing::WithParamInterface<float> {};

// The blocks and pickups are taken away first, so that only the walls and the top shape the
// flight. The shot must end within the time and without the recall flag, since a recalled ball
// could also be back in time.
TEST_P(EmptyField, AnyShotComesBackWithinFourSeconds) {
    Build();
    for (BlockGroup* row : Rows()) {
        std::vector<BlockBase*> items;
        for (auto& item : row->blockBases) items.push_back(item.Get());
        for (BlockBase* item : items) item->Remove();
    }
    Player* player = Player::instance();
    player->SetAimAngle(GetParam());
    player->ShotBall();
    // Game time: a long volley runs fast-forward, more than a frame's time per frame.
    const float start = Time::time();
    ASSERT_TRUE(RunUntil([&] { return !player->HasBallsInFlight(); }, 60 * 20));
    EXPECT_LT(Time::time() - start, 4.0f) << GetParam() << " degrees";
    EXPECT_FALSE(player->isReturnBall) << "recalled by the watchdog";
    ASSERT_TRUE(RunUntil([this] { return !game->IsLock(); }));
    EXPECT_EQ(game->turnCount, 2);
}

// 83 and -83 are the limits of the aim and so the flattest shots that can be fired; 0 goes
// straight up.
INSTANTIATE_TEST_SUITE_P(Angles, EmptyField, ::testing::Values(83.0f, -83.0f, 80.0f, -75.0f, 60.0f, 0.0f));

struct LoopCase {
    const char* name;
    float minVerticalSpeed;  // 0: the ball may stay flat
    bool byWatchdog;
};

class FlatBall : public TurnLoop, public ::testing::WithParamInterface<LoopCase> {};

// A ball in flight is turned into a purely sideways one, and the time until the next turn tells
// which mechanism brought it back: less than ReturnWatchdogSeconds means the speed floor, that
// long or more means the recall.
TEST_P(FlatBall, ComesBackOrIsRecalled) {
    Build();
    Player* player = Player::instance();
    player->ShotBall();
    // The shot does not put a ball in the air at once, and front() needs one in the list.
    ASSERT_TRUE(RunUntil([&] { return !player->activeBall.empty(); }));
    Ball* ball = player->activeBall.front().Get();
    Rigidbody2D* body = ball->rb.Get();
    Frames(1);
    body->minVerticalSpeed = GetParam().minVerticalSpeed;
    // The floor on the body is not the only thing that can bend the path, so the ball's own
    // steepening is switched off too for the case that must stay flat.
    if (GetParam().minVerticalSpeed == 0) ball->steepening = 0;
    body->MovePosition({0, -2});
    body->SetVelocity({breaker::BallSpeed, 0});  // a flat loop between the side walls
    const float start = Time::time();
    // The cap is 1200 frames, 20 s at the normal step, so a ball that is never recalled fails the
    // test and does not hang it.
    ASSERT_TRUE(RunUntil([&] { return !game->IsLock(); }, 60 * 20));
    const float seconds = Time::time() - start;
    EXPECT_EQ(game->turnCount, 2);
    if (GetParam().byWatchdog)
        EXPECT_GE(seconds, breaker::ReturnWatchdogSeconds);
    else
        EXPECT_LT(seconds, breaker::ReturnWatchdogSeconds);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FlatBall,
                         ::testing::Values(LoopCase{"KeptOffTheFlat", breaker::BallMinVerticalSpeed, false},
                                           LoopCase{"FlatForever", 0.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet::breaker_test
