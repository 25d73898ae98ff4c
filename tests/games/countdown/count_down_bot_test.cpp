// The bot: its look-ahead picks sensible columns, and in a headless game it plays through the input
// events alone until the game is over, the same way every time for the same seed.
#include "tests/games/countdown/count_down_fixture.h"

#include "games/falling_loop/falling_bot.h"
#include "games/falling_loop/falling_bot_planner.h"
#include "games/countdown/count_down_rule_set.h"

namespace quillet::countdown_test {
namespace {

using V = Vector2Int;

FallingSimulation Board(const Cells& cells) {
    FallingSimulation board({5, 8}, CountDownRuleSet::Instance());
    for (const auto& [cell, number] : cells) board.Set(cell, number);
    return board;
}

TEST(FallingBotPlanner, DropsOntoTheBrickItMergesWith) {
    FallingBotPlanner planner({5, 8}, CountDownRuleSet::Instance());
    // The 9s keep the neighbouring columns from touching the 3 and the 5.
    const Cells cells{{V{0, 0}, 3}, {V{1, 0}, 9}, {V{3, 0}, 9}, {V{4, 0}, 5}};
    EXPECT_EQ(planner.ChooseColumn(Board(cells), {2, 7}, 3, 6), 0);
    EXPECT_EQ(planner.ChooseColumn(Board(cells), {2, 7}, 5, 6), 4);
}

TEST(FallingBotPlanner, KeepsAwayFromTheCellWhereBricksAppear) {
    FallingBotPlanner planner({5, 8}, CountDownRuleSet::Instance());
    Cells cells;
    for (int y = 0; y < 7; ++y) cells[{2, y}] = 5 + y % 2;
    EXPECT_NE(planner.ChooseColumn(Board(cells), {2, 7}, 9, 9), 2);
}

TEST(FallingBotPlanner, OnlyPicksColumnsTheBrickCanReach) {
    FallingBotPlanner planner({5, 8}, CountDownRuleSet::Instance());
    Cells cells;
    for (int y = 0; y < 8; ++y) cells[{1, y}] = 8 + y % 2;
    cells[{0, 0}] = 3;  // a merge the brick cannot get to
    EXPECT_NE(planner.ChooseColumn(Board(cells), {2, 7}, 3, 6), 0);
}

class BotGame : public CountDownFixture {
protected:
    struct Result {
        int frames = 0;
        int bricks = 0;
        int score = 0;
        Cells field;
    };

    Result Play(unsigned seed) {
        Random::InitState(seed);
        Build();
        auto* bot = CreateObject("Bot")->AddComponent<FallingBot>();
        Result result;
        int gameOvers = 0;
        auto over = game->GameOver.Subscribe([&] { ++gameOvers; });
        for (; result.frames < MaxFrames && gameOvers == 0; ++result.frames) world->Step(FrameTime);
        result.bricks = bot->bricksPlayed();
        result.score = Score();
        result.field = Resting();
        return result;
    }
    void Reset() {
        world.reset();
        Forget();
        world = std::make_unique<World>();
    }

    static constexpr int MaxFrames = 60 * 60 * 30;  // half an hour of play
};

TEST_F(BotGame, PlaysByItselfUntilTheGameIsOverTheSameWayEachTime) {
    const Result first = Play(7);
    ASSERT_TRUE(game->IsGameOver()) << "no game over within " << MaxFrames << " frames; bricks " << first.bricks
                                    << " score " << first.score << " stars " << Stars();
    EXPECT_GT(first.bricks, 20);
    EXPECT_GT(first.score, 0);
    Reset();
    const Result second = Play(7);
    EXPECT_EQ(second.frames, first.frames);
    EXPECT_EQ(second.bricks, first.bricks);
    EXPECT_EQ(second.score, first.score);
    EXPECT_EQ(second.field, first.field);
}

}  // namespace
}  // namespace quillet::countdown_test
