// The get-11 bot taps the largest group, and a tired bot plays a whole game to its end through taps.
#include "games/get11/game_controller_get11.h"
#include "games/get11/get11_bot.h"
#include "games/get11/get11_planner.h"
#include "games/get11/get11_scene.h"
#include "tests/games/support/puzzle_fixture.h"

namespace quillet::puzzle_test {
namespace {

class Get11BotTest : public PuzzleFixture {};

TEST_F(Get11BotTest, ATiredBotPlaysAGameToItsEndThroughTaps) {
    BuildGet11Game(canvas);
    Frames(2);
    auto* game = World::Current().FindObjectOfType<GameController_Get11>();
    Vector2Int cell;
    int size = 0;
    if (!game->IsGameOver()) {
        ASSERT_TRUE(PlanGet11Tap(*game, cell, size));
        EXPECT_GE(size, 2);
    }
    auto* bot = CreateObject("Bot")->AddComponent<Get11Bot>();
    bot->tiring = 1.0f / 5;
    bot->thinkTime = 0.02f;
    ASSERT_TRUE(RunBotsUntil([game] { return game->IsGameOver(); }, 20000));
    EXPECT_GT(game->State()->Score(), 0);
}

}  // namespace
}  // namespace quillet::puzzle_test
