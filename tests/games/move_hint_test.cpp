// Every puzzle game's move hint, on a board its own bot has played for a while: the hinted move is a
// legal move of the present board, it is the move the game's planner returns for that board, each
// outline sits over its cell, and asking for it changes nothing (the game's random numbers, its
// stored state). A game that waits for no move hints none.
#include "core/bricks/base_game_controller.h"
#include "core/bricks/brick_merge_pass.h"
#include "core/bricks/numbered_brick.h"
#include "core/state/game_ids.h"
#include "games/blocks1010/blocks_planner.h"
#include "games/blocks1010/blocks_rules.h"
#include "games/blocks1010/figures_1010.h"
#include "games/blocks1010/game_controller_1010.h"
#include "games/common/puzzle_bot.h"
#include "games/falling_loop/falling_bot.h"
#include "games/falling_loop/falling_game_controller.h"
#include "games/falling_loop/falling_move_planner.h"
#include "games/get11/game_controller_get11.h"
#include "games/get11/get11_planner.h"
#include "games/get11/get11_rules.h"
#include "games/hosted_games.h"
#include "games/lines/game_controller.h"
#include "games/lines/lines_planner.h"
#include "games/merged/game_controller_merged.h"
#include "games/merged/merged_planner.h"
#include "games/merged/merged_rules.h"
#include "games/rings/game_controller_rings.h"
#include "games/rings/rings_planner.h"
#include "games/rings/rings_rules.h"
#include "platform/prefs/prefs_store.h"
#include "tests/games/support/puzzle_fixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace quillet::puzzle_test {
namespace {

using V = Vector2Int;
using Cells = std::vector<V>;

// Checks that `hint` is legal on the game's present board and returns the cells the planner's own
// move takes (in the hint's order), for the same board.
using Expect = Cells (*)(const BaseGameController& game, const MoveHint& hint);

Cells FallingMove(const BaseGameController& base, const MoveHint& hint) {
    const auto& game = dynamic_cast<const FallingGameController&>(base);
    FallingMovePlanner planner;
    const FallingSimulation& board = planner.Load(game);
    const int column = planner.BestColumn(game);
    const V falling = game.CurrentBrick();
    EXPECT_TRUE(board.CanSteer(falling, column));
    if (hint.cells.size() == 1) {
        const V landing = hint.cells[0];
        EXPECT_TRUE(board.IsEmpty(landing));
        EXPECT_TRUE(landing.y == 0 || !board.IsEmpty({landing.x, landing.y - 1})) << "the brick rests on something";
        EXPECT_TRUE(hint.lane.has_value() && hint.lane->Contains(hint.outlines[0].Center()));
    }
    return {{column, board.LandingRow({column, falling.y})}};
}

Cells LinesMoveOf(const BaseGameController& base, const MoveHint& hint) {
    const auto& game = dynamic_cast<const GameController&>(base);
    if (hint.cells.size() == 2) {
        EXPECT_NE(game.NumberAt(hint.cells[0]), 0);
        std::vector<V> reachable;
        LinesReachable(game, hint.cells[0], reachable);
        EXPECT_NE(std::find(reachable.begin() + 1, reachable.end(), hint.cells[1]), reachable.end());
    }
    LinesMove move;
    EXPECT_TRUE(PlanLinesMove(game, move));
    return {move.from, move.to};
}

Cells Get11Tap(const BaseGameController& base, const MoveHint& hint) {
    const auto& game = dynamic_cast<const GameController_Get11&>(base);
    if (hint.cells.size() == 1) {
        std::vector<V> group;
        BrickMergePass::GroupAt(game, hint.cells[0], group);
        EXPECT_GE(static_cast<int>(group.size()), Get11Rules::GroupSize);
    }
    V cell;
    int size = 0;
    EXPECT_TRUE(PlanGet11Tap(game, cell, size));
    return {cell};
}

Cells MergedPlace(const BaseGameController& base, const MoveHint& hint) {
    const auto& game = dynamic_cast<const GameController_Merged&>(base);
    EXPECT_EQ(static_cast<int>(hint.cells.size()), game.PieceCount());
    for (std::size_t i = 0; i < hint.cells.size(); ++i) {
        int number = 0;
        EXPECT_TRUE(game.IsInside(hint.cells[i]) && !game.TryGetNumber(hint.cells[i], number));
        if (i > 0) EXPECT_EQ(std::abs(hint.cells[i].x - hint.cells[i - 1].x) + std::abs(hint.cells[i].y - hint.cells[i - 1].y), 1);
    }
    MergedPlacement placement;
    EXPECT_TRUE(PlanMergedPlacement(game, placement));
    const V step = MergedRules::SecondBrickOffset(placement.turns);
    Cells cells;
    for (int i = 0; i < game.PieceCount(); ++i) cells.push_back({placement.first.x + step.x * i, placement.first.y + step.y * i});
    return cells;
}

Cells RingsPlace(const BaseGameController& base, const MoveHint& hint) {
    const auto& game = dynamic_cast<const GameController_Rings&>(base);
    if (hint.cells.size() == 1 && game.PieceState())
        EXPECT_TRUE(RingsRules::CanMerge(game.CellState(hint.cells[0]), *game.PieceState()));
    RingsChoice choice;
    EXPECT_TRUE(PlanRingsCell(game, choice));
    return {choice.cell};
}

Cells BlocksPlace(const BaseGameController& base, const MoveHint& hint) {
    const auto& game = dynamic_cast<const GameController1010&>(base);
    BlocksPlacement placement;
    EXPECT_TRUE(PlanBlocksPlacement(game, placement));
    EXPECT_EQ(hint.piece, placement.slot);
    if (hint.piece < 0 || hint.piece >= game.SlotCount()) return {};
    const auto offsets = Figures1010::Offsets(game.FigureAt(hint.piece), game.QuarterTurnsAt(hint.piece));
    EXPECT_EQ(hint.cells.size(), offsets.size());
    if (!hint.cells.empty())
        EXPECT_TRUE(BlocksRules::Fits(game.bricksCount, hint.cells[0] - offsets[0], offsets,
                                      [&game](V c) { return game.IsOccupied(c); }));
    Cells cells;
    for (const V offset : Figures1010::Offsets(game.FigureAt(placement.slot), game.QuarterTurnsAt(placement.slot)))
        cells.push_back(placement.anchor + offset);
    return cells;
}

struct HintCase {
    std::string_view name;
    std::string_view id;
    Expect expect;
    bool square;    // cells on a square grid (the hexagonal rows are offset)
    bool fromPiece;  // an arrow starts at the moving piece
};

const HintCase Cases[] = {
    {"CountDown", GameIds::CountDown, FallingMove, true, false},
    {"Bricks2048", GameIds::Bricks2048, FallingMove, true, false},
    {"Move2048", GameIds::Move2048, FallingMove, true, false},
    {"Up2048", GameIds::Up2048, FallingMove, true, false},
    {"Lines", GameIds::Lines, LinesMoveOf, true, true},
    {"Hexagonal", GameIds::LinesHexagonal, LinesMoveOf, false, true},
    {"Get11", GameIds::Get11, Get11Tap, true, false},
    {"Merged", GameIds::Merged, MergedPlace, true, true},
    {"Rings", GameIds::Rings, RingsPlace, true, true},
    {"Blocks1010", GameIds::Blocks1010, BlocksPlace, true, true},
};

class MoveHintGames : public PuzzleFixture, public ::testing::WithParamInterface<HintCase> {
protected:
    // The game as the play scene hosts it, played by its own bot for a while, then left waiting for a move.
    BaseGameController* BuildPlayed() {
        RegisterHostedGames();
        for (const HostedGameEntry& entry : HostedGames()) {
            if (entry.id != GetParam().id) continue;
            GameObject* root = entry.build(canvas);
            auto* game = root ? root->GetComponent<BaseGameController>() : nullptr;
            if (!game) return nullptr;
            GameObject* bot = CreateObject("Bot");
            entry.addBot(*bot);
            RunBotsUntil([] { return false; }, 900);
            world->Destroy(bot);
            if (!RunBotsUntil([game] { return game->WaitsForMove() || game->IsGameOver(); }, 600)) return nullptr;
            return game;
        }
        return nullptr;
    }
};

TEST_P(MoveHintGames, TheHintIsTheLegalMoveThePlannerChoosesAndChangesNothing) {
    BaseGameController* game = BuildPlayed();
    ASSERT_NE(game, nullptr);
    ASSERT_FALSE(game->IsGameOver()) << "the bot's game ended before the check";
    ASSERT_TRUE(game->OffersMoveHints());

    const std::string stored = PlayerPrefs::GetString(std::string(GetParam().id));
    Random::InitState(77);
    const auto hint = game->PlanMoveHint();
    const float drawnAfterHint = Random::value();
    Random::InitState(77);
    EXPECT_EQ(drawnAfterHint, Random::value()) << "planning a hint drew the game's random numbers";
    EXPECT_EQ(PlayerPrefs::GetString(std::string(GetParam().id)), stored);

    ASSERT_TRUE(hint.has_value());
    ASSERT_FALSE(hint->cells.empty());
    ASSERT_EQ(hint->outlines.size(), hint->cells.size());
    EXPECT_EQ(hint->cells, GetParam().expect(*game, *hint));
    EXPECT_EQ(hint->from.has_value(), GetParam().fromPiece);

    for (std::size_t i = 0; i < hint->cells.size(); ++i) {
        const Rect outline = hint->outlines[i];
        EXPECT_GT(outline.width, 0);
        EXPECT_GT(outline.height, 0);
        if (GetParam().square)
            EXPECT_EQ(game->BrickPositionToCoords(outline.Center(), {0.5f, 0.5f}), hint->cells[i]);
        // A brick in a hinted cell (the path game's moving brick) sits in the middle of its outline.
        if (const NumberedBrick* brick = game->field.Get(hint->cells[i]))
            EXPECT_TRUE(outline.Contains(brick->transform().position()));
    }
}

TEST_P(MoveHintGames, AGameThatIsOverHintsNothing) {
    BaseGameController* game = BuildPlayed();
    ASSERT_NE(game, nullptr);
    GameObject* bot = CreateObject("Bot");
    for (const HostedGameEntry& entry : HostedGames())
        if (entry.id == GetParam().id) entry.addBot(*bot);
    // Soon careless: a short game.
    if (auto* puzzle = bot->GetComponent<PuzzleBot>()) puzzle->tiring = 1.0f / 4;
    if (auto* falling = bot->GetComponent<FallingBot>()) falling->tiring = 1.0f / 4;
    ASSERT_TRUE(RunBotsUntil([game] { return game->IsGameOver(); }, 60000)) << "the tiring bot ends every game";
    EXPECT_FALSE(game->WaitsForMove());
    EXPECT_FALSE(game->PlanMoveHint().has_value());
}

INSTANTIATE_TEST_SUITE_P(Games, MoveHintGames, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet::puzzle_test
