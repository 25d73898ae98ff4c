// The block-placing bot picks the placement that clears most lines and drags it there; a tired bot
// plays a whole game to its end through drags.
#include "core/state/game_ids.h"
#include "games/blocks1010/blocks_bot.h"
#include "games/blocks1010/blocks_planner.h"
#include "games/blocks1010/blocks_scene.h"
#include "games/blocks1010/game_controller_1010.h"
#include "tests/games/support/puzzle_fixture.h"

namespace quillet::puzzle_test {
namespace {

class BlocksBotTest : public PuzzleFixture {
protected:
    GameController1010* Build() {
        BuildBlocksGame(canvas);
        Frames(2);
        return World::Current().FindObjectOfType<GameController1010>();
    }
};

TEST_F(BlocksBotTest, PlacesTheFigureThatClearsARowWhereItClears) {
    GameState1010 state;
    std::vector<int> field(100, 0);
    for (int x = 0; x < 10; ++x)
        if (x < 3 || x > 6) field[static_cast<std::size_t>(x * 10 + 4)] = 2;  // row 4 lacks x 3…6
    state.SetField(field);
    state.SetFigures({0, 3, 5});  // 1 × 1, the line of four, the square
    state.SetFigureRotations({0, 0, 0});
    state.SetFigureIndexes({1, 2, 3});
    Store(GameIds::Blocks1010, state);
    GameController1010* game = Build();
    BlocksPlacement best;
    ASSERT_TRUE(PlanBlocksPlacement(*game, best));
    EXPECT_EQ(best.slot, 1);
    EXPECT_EQ(best.anchor, (Vector2Int{3, 4}));
    EXPECT_EQ(best.linesCleared, 1);

    auto* bot = CreateObject("Bot")->AddComponent<BlocksBot>();
    bot->thinkTime = 0.02f;
    ASSERT_TRUE(RunBotsUntil([game] { return game->FigureAt(1) < 0; }, 200));
    Frames(30);
    EXPECT_EQ(game->State()->Score(), 4 + 10);
    EXPECT_FALSE(game->IsOccupied({0, 4}));
}

TEST_F(BlocksBotTest, ATiredBotPlaysAGameToItsEndThroughDrags) {
    GameController1010* game = Build();
    auto* bot = CreateObject("Bot")->AddComponent<BlocksBot>();
    bot->tiring = 1.0f / 3;
    bot->thinkTime = 0.02f;
    ASSERT_TRUE(RunBotsUntil([game] { return game->IsGameOver(); }, 20000));
    EXPECT_GT(bot->piecesPlayed(), 3);
}

}  // namespace
}  // namespace quillet::puzzle_test
