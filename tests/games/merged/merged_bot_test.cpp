// The merged and rings bots play through keys: each picks the placement that matters (the largest
// group; the most lines), and a tired bot plays a whole game to its end.
#include "core/state/game_ids.h"
#include "games/merged/merged_bot.h"
#include "games/merged/merged_planner.h"
#include "games/rings/game_controller_rings.h"
#include "games/rings/rings_bot.h"
#include "games/rings/rings_planner.h"
#include "games/rings/rings_scene.h"
#include "tests/games/merged/merged_fixture.h"

namespace quillet::merged_test {
namespace {

using V = Vector2Int;
constexpr int E = RingsRules::EmptySlot;

class MergedBotTest : public MergedFixture {};

TEST_F(MergedBotTest, ItPlacesThePieceWhereItFormsTheLargestGroup) {
    // The 2 joins the two 2s (three), turned upright beside them; the 5 goes where it fits.
    StoreGame({{V{0, 0}, 2}, {V{0, 1}, 2}, {V{4, 4}, 5}, {V{3, 4}, 5}, {V{4, 3}, 5}}, {2, 1});
    Build();
    MergedPlacement placement;
    ASSERT_TRUE(PlanMergedPlacement(*game, placement));
    EXPECT_EQ(placement.groupSize, 3);
    const V first = placement.first;
    bool besideTheTwos = false;
    for (const V c : {V{1, 0}, V{1, 1}, V{0, 2}}) besideTheTwos |= first == c;
    EXPECT_TRUE(besideTheTwos) << first.x << "," << first.y;
}

TEST_F(MergedBotTest, ATiredBotPlaysAGameToItsEndThroughKeys) {
    Build();
    auto* bot = CreateObject("Bot")->AddComponent<MergedBot>();
    bot->tiring = 1.0f / 4;
    bot->thinkTime = 0.02f;
    ASSERT_TRUE(RunBotsUntil([this] { return game->IsGameOver(); }, 20000));
    EXPECT_GT(bot->piecesPlayed(), 8);
    EXPECT_GT(Score(), 0);
}

class RingsBotTest : public puzzle_test::PuzzleFixture {
protected:
    GameController_Rings* Build() {
        BuildRingsGame(canvas);
        Frames(1);
        return GameController_Rings::instance();
    }
};

TEST_F(RingsBotTest, ItPutsThePieceWhereItCompletesTheMostLines) {
    GameStateRings state;
    std::vector<RingState> rings(9, RingState{{E, E, E}});
    // Red waits in (1, 0) and (2, 0) for the row and in (1, 1) and (2, 2) for the diagonal.
    rings[1 * 3 + 0].State = {E, 0, E};
    rings[2 * 3 + 0].State = {E, E, 0};
    rings[1 * 3 + 1].State = {E, 0, E};
    rings[2 * 3 + 2].State = {E, 0, E};
    rings[0 * 3 + 1].State = {E, 0, E};
    state.SetRings(rings);
    state.SetNextRings({0, E, E});
    state.SetColors(3);
    Store(GameIds::Rings, state);
    GameController_Rings* game = Build();
    RingsChoice choice;
    ASSERT_TRUE(PlanRingsCell(*game, choice));
    EXPECT_EQ(choice.cell, (V{0, 0}));
    EXPECT_EQ(choice.lines, 2);
}

TEST_F(RingsBotTest, ATiredBotPlaysAGameToItsEndThroughKeys) {
    GameController_Rings* game = Build();
    auto* bot = CreateObject("Bot")->AddComponent<RingsBot>();
    bot->tiring = 1.0f / 4;
    bot->thinkTime = 0.02f;
    ASSERT_TRUE(RunBotsUntil([game] { return game->IsGameOver(); }, 20000));
    EXPECT_GT(bot->piecesPlayed(), 3);
}

}  // namespace
}  // namespace quillet::merged_test
