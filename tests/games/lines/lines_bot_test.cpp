// The path-lines bot plays through taps on the field: its best move builds the largest group, and a
// tired bot plays a whole game to its end, square and hexagonal, the same way twice.
#include "core/state/game_ids.h"
#include "games/lines/game_controller.h"
#include "games/lines/lines_bot.h"
#include "games/lines/lines_planner.h"
#include "games/lines/lines_scene.h"
#include "tests/games/support/puzzle_fixture.h"

namespace quillet::puzzle_test {
namespace {

using V = Vector2Int;

class LinesBotTest : public PuzzleFixture {
protected:
    GameController* Build(LinesSceneDef def = {}) {
        BuildLinesGame(canvas, def);
        Frames(1);
        return World::Current().FindObjectOfType<GameController>();
    }
};

TEST_F(LinesBotTest, ThePlannedMoveCompletesTheLargestGroup) {
    GameState state;
    std::vector<int> field(81, 0);
    // Three 4s in a row with a gap after them, a lone 4 elsewhere, and a pair of 2s.
    for (const V c : {V{0, 0}, V{1, 0}, V{2, 0}, V{8, 8}}) field[static_cast<std::size_t>(c.x * 9 + c.y)] = 4;
    for (const V c : {V{5, 5}, V{5, 6}}) field[static_cast<std::size_t>(c.x * 9 + c.y)] = 2;
    state.SetField(field);
    Store(GameIds::Lines, state);
    GameController* game = Build();
    LinesMove move;
    ASSERT_TRUE(PlanLinesMove(*game, move));
    EXPECT_EQ(move.from, (V{8, 8}));
    EXPECT_EQ(move.groupSize, 4);
}

struct BotRun {
    bool hexagonal;
};

class LinesBotGames : public LinesBotTest, public ::testing::WithParamInterface<BotRun> {};

TEST_P(LinesBotGames, ATiredBotPlaysAGameToItsEndThroughTaps) {
    LinesSceneDef def;
    def.hexagonal = GetParam().hexagonal;
    if (def.hexagonal) def.bricksCount = {7, 9};
    GameController* game = Build(def);
    auto* bot = CreateObject("Bot")->AddComponent<LinesBot>();
    bot->tiring = 1.0f / 4;  // soon careless: a short game
    bot->thinkTime = 0.02f;
    bot->tapGap = 0.02f;
    ASSERT_TRUE(RunBotsUntil([game] { return game->IsGameOver(); }, 20000));
    EXPECT_GT(bot->piecesPlayed(), 5);
    EXPECT_GT(game->State()->Score(), 0);
}

INSTANTIATE_TEST_SUITE_P(Lines, LinesBotGames, ::testing::Values(BotRun{false}, BotRun{true}),
                         [](const auto& info) { return info.param.hexagonal ? "Hexagonal" : "Square"; });

}  // namespace
}  // namespace quillet::puzzle_test
