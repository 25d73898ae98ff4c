// The path-lines game through its moves: a stored field, one brick sent to a cell, and the field,
// score and drops read once the move has settled; the busy flag of a move; no path; game over;
// restores; the board HUD's grouped score and best; the hexagonal neighbour rule and geometry; the
// keyboard cursor.
#include "core/bricks/numbered_brick.h"
#include "core/input/field_cursor.h"
#include "core/state/game_ids.h"
#include "core/util/utility.h"
#include "games/lines/game_controller_hexagonal.h"
#include "games/lines/lines_rules.h"
#include "games/lines/lines_scene.h"
#include "platform/ui/animator.h"
#include "platform/ui/text.h"
#include "tests/games/support/puzzle_fixture.h"
#include "tests/case_name.h"

#include <algorithm>

namespace quillet::puzzle_test {
namespace {

using V = Vector2Int;

class LinesFixture : public PuzzleFixture {
protected:
    GameController* Build(const Cells& stored, int score = 0, LinesSceneDef def = {}) {
        GameState state;
        state.SetField(Layout(stored, def.bricksCount));
        state.SetScore(score);
        Store(def.hexagonal ? GameIds::LinesHexagonal : GameIds::Lines, state);
        return BuildFresh(def);
    }
    GameController* BuildFresh(LinesSceneDef def = {}) {
        BuildLinesGame(canvas, def);
        Frames(1);
        game = World::Current().FindObjectOfType<GameController>();
        return game;
    }

    Cells Field() const {
        Cells cells;
        for (int x = 0; x < game->bricksCount.x; ++x)
            for (int y = 0; y < game->bricksCount.y; ++y)
                if (const int n = game->NumberAt({x, y})) cells[{x, y}] = n;
        return cells;
    }
    // Selects the brick at `from`, sends it to `to` and waits until the move has settled.
    bool Move(V from, V to) {
        game->OnCellChosen(from);
        game->OnCellChosen(to);
        return RunUntil([this] { return !game->IsAnimating() || game->IsGameOver(); });
    }
    int Score() const { return game->State()->Score(); }

    GameController* game = nullptr;
};

struct MoveCase {
    const char* name;
    Cells field;
    V from, to;
    Cells after;  // the whole field, when nothing drops
    int score;
};

class LinesMoves : public LinesFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(LinesMoves, MergesOnArrivalAndDropsNothing) {
    const MoveCase& c = GetParam();
    Build(c.field);
    ASSERT_TRUE(Move(c.from, c.to));
    EXPECT_EQ(Field(), c.after);
    EXPECT_EQ(Score(), c.score);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LinesMoves,
    ::testing::Values(
        // Four 2s: one 8 where the moved brick landed.
        MoveCase{"FourMakeTimesFour", {{V{0, 0}, 2}, {V{4, 1}, 2}, {V{4, 2}, 2}, {V{4, 3}, 2}}, V{0, 0}, V{4, 0},
                 {{V{4, 0}, 8}}, 8},
        // Five 2s still make one 8: the factor is the group size to merge, not the group's.
        MoveCase{"FiveMakeTimesFourToo",
                 {{V{0, 0}, 2}, {V{4, 1}, 2}, {V{4, 2}, 2}, {V{4, 3}, 2}, {V{5, 0}, 2}}, V{0, 0}, V{4, 0},
                 {{V{4, 0}, 8}}, 8},
        // The 8 made on (4, 1) joins three 8s and merges again into 32 there.
        MoveCase{"MergesChain",
                 {{V{0, 8}, 2}, {V{4, 2}, 2}, {V{4, 3}, 2}, {V{4, 4}, 2}, {V{4, 0}, 8}, {V{3, 0}, 8}, {V{2, 0}, 8}},
                 V{0, 8}, V{4, 1}, {{V{4, 1}, 32}}, 8 + 32}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinesFixture, AMoveWithoutMergeDropsTheAnnouncedBricksAndAnnouncesNewOnes) {
    Build({{V{0, 0}, 2}, {V{8, 8}, 4}});
    const std::vector<int> announced = game->NextNumbers();
    ASSERT_EQ(announced.size(), 3u);
    ASSERT_TRUE(Move({0, 0}, {3, 3}));
    Cells after = Field();
    EXPECT_EQ(after.at({3, 3}), 2);
    EXPECT_EQ(after.size(), 2u + 3u);
    std::vector<int> dropped;
    for (const auto& [cell, n] : after)
        if (cell != V{3, 3} && cell != V{8, 8}) dropped.push_back(n);
    std::vector<int> expected = announced;
    std::sort(dropped.begin(), dropped.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dropped, expected);
    EXPECT_EQ(game->NextNumbers().size(), 3u);
    EXPECT_EQ(Score(), 0);
}

TEST_F(LinesFixture, ASecondMoveDuringTheSlideIsIgnored) {
    // Three 2s wait beside the cell the brick leaves: were the brick sent back from mid-slide, its
    // arrival there would merge.
    Build({{V{0, 0}, 2}, {V{1, 0}, 2}, {V{0, 1}, 2}, {V{1, 1}, 2}, {V{6, 6}, 4}});
    game->OnCellChosen({1, 1});
    game->OnCellChosen({8, 0});
    Frames(3);  // sliding
    ASSERT_TRUE(game->IsAnimating());
    game->OnCellChosen({6, 6});  // selecting another brick is ignored too
    EXPECT_FALSE(game->HasSelection());
    game->OnNumberedBrickClick(*game->field.Get({8, 0}));
    game->OnEmptyBrickClick({1, 1});
    // The flag stays up from the move until its drops have settled, through their merge passes: the
    // first frame it is down, all three announced bricks are on the field.
    ASSERT_TRUE(RunUntil([this] { return !game->IsAnimating(); }));
    const Cells after = Field();
    EXPECT_EQ(after.size(), 5u + 3u);
    EXPECT_EQ(after.at({8, 0}), 2);
    EXPECT_EQ(after.at({0, 0}), 2);  // the three 2s did not merge
    EXPECT_EQ(Score(), 0);
}

TEST_F(LinesFixture, AnUnreachableCellRaisesNoPathAndChangesNothing) {
    // The brick in the corner is walled in.
    Build({{V{0, 0}, 2}, {V{1, 0}, 4}, {V{0, 1}, 4}});
    int noPath = 0;
    auto listen = game->NoPath.Subscribe([&] { ++noPath; });
    const std::vector<int> announced = game->NextNumbers();
    game->OnCellChosen({0, 0});
    ASSERT_TRUE(game->HasSelection());
    game->OnCellChosen({5, 5});
    EXPECT_EQ(noPath, 1);
    // The warning over the field plays.
    const GameObject* warning = World::Current().Find("NoPathWarning");
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->GetComponent<Animator>()->currentState(), "Play");
    EXPECT_FALSE(game->HasSelection());
    EXPECT_FALSE(game->IsAnimating());
    Frames(30);
    EXPECT_EQ(Field(), (Cells{{V{0, 0}, 2}, {V{1, 0}, 4}, {V{0, 1}, 4}}));
    EXPECT_EQ(game->NextNumbers(), announced);
}

TEST_F(LinesFixture, AFullFieldEndsTheGameOnceAndTakesNoMoreMoves) {
    // Every cell taken but two, in a pattern where no four equal bricks touch.
    Cells full;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) full[{x, y}] = ((x + y) % 2 == 0) ? 1 << (1 + (x % 3)) : 1 << (4 + (y % 3));
    full.erase({8, 8});
    full.erase({8, 7});
    full[{0, 0}] = 1 << 10;  // the brick to move, equal to nothing
    Build(full);
    int overs = 0;
    auto listen = game->GameOver.Subscribe([&] { ++overs; });
    // Two cells left for three announced bricks: two drop, the third is lost, the field is full.
    ASSERT_TRUE(Move({8, 6}, {8, 7}));
    ASSERT_TRUE(game->IsGameOver());
    Frames(60);
    EXPECT_EQ(overs, 1);
    EXPECT_TRUE(game->IsAnimating());
    EXPECT_TRUE(UserProgress::Current().GetGameState<GameState>(GameIds::Lines)->IsGameOver());
    game->OnCellChosen({0, 0});
    EXPECT_FALSE(game->HasSelection());
}

TEST_F(LinesFixture, ANewGameStartsWithFiveBricksOfTwoToThirtyTwo) {
    BuildFresh();
    std::vector<int> numbers;
    for (const auto& [cell, n] : Field()) numbers.push_back(n);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<int>{2, 4, 8, 16, 32}));
    EXPECT_EQ(game->NextNumbers().size(), 3u);
    for (const int n : game->NextNumbers()) EXPECT_TRUE(n == 1 || n == 2 || n == 4 || n == 8);
}

TEST_F(LinesFixture, ARestoredGameKeepsItsBricksAndScore) {
    Build({{V{2, 3}, 16}, {V{7, 1}, 1}}, 120);
    EXPECT_EQ(Field(), (Cells{{V{2, 3}, 16}, {V{7, 1}, 1}}));
    EXPECT_EQ(Score(), 120);
    EXPECT_EQ(game->field.Get({2, 3})->ColorIndex(), 4);
}

TEST_F(LinesFixture, TheBoardHudShowsARestoredScoreAndBestWithGroupSeparators) {
    const NumberGrouping saved = Utility::CurrentGrouping();
    Utility::SetCurrentGrouping(NumberGrouping::English());
    Build({{V{2, 3}, 16}}, 1304);
    for (const char* path : {"Board/Hud/Score/Value", "Board/Hud/Best/Value"}) {
        GameObject* value = game->gameObject().Find(path);
        ASSERT_TRUE(value) << path;
        EXPECT_EQ(value->GetComponent<Text>()->text, "1,304") << path;
    }
    Utility::SetCurrentGrouping(saved);
}

struct BadStore {
    const char* name;
    std::vector<int> field;
};

class LinesBadRestore : public LinesFixture, public ::testing::WithParamInterface<BadStore> {};

TEST_P(LinesBadRestore, StartsANewGameWithALogLine) {
    GameState state;
    state.SetField(GetParam().field);
    state.SetScore(50);
    Store(GameIds::Lines, state);
    BuildFresh();
    EXPECT_EQ(Field().size(), 5u);
    EXPECT_EQ(Score(), 0);
    EXPECT_TRUE(Log::Contains("a new game starts", spdlog::level::warn));
}

std::vector<int> With(int index, int value) {
    std::vector<int> field(81, 0);
    field[static_cast<std::size_t>(index)] = value;
    return field;
}

INSTANTIATE_TEST_SUITE_P(Lines, LinesBadRestore,
                         ::testing::Values(BadStore{"ShortField", std::vector<int>(80, 0)},
                                           BadStore{"NotAPowerOfTwo", With(5, 6)},
                                           BadStore{"Negative", With(0, -4)},
                                           BadStore{"TooLarge", With(80, 1 << 31)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinesFixture, KeyboardCursorSelectsAndSends) {
    Build({{V{4, 4}, 2}, {V{0, 8}, 4}});
    Key("Return");  // the cursor starts in the middle, on the 2
    EXPECT_TRUE(game->HasSelection());
    Key("Right");
    Key("Right");
    Key("Down");
    Key("Space");
    ASSERT_TRUE(RunUntil([this] { return !game->IsAnimating(); }));
    EXPECT_EQ(game->NumberAt({6, 3}), 2);
    EXPECT_EQ(game->NumberAt({4, 4}), 0);
}

struct HexCase {
    V cell;
    std::vector<V> neighbours;
};

class HexNeighbours : public LinesFixture, public ::testing::WithParamInterface<HexCase> {};

TEST_P(HexNeighbours, SidesThenTheTwoDiagonalsTheColumnLeansTo) {
    LinesSceneDef def;
    def.hexagonal = true;
    def.bricksCount = {7, 9};
    BuildFresh(def);
    CellNeighbours out;
    game->GetAdjacentCoords(GetParam().cell, out);
    EXPECT_EQ(std::vector<V>(out.begin(), out.end()), GetParam().neighbours);
}

INSTANTIATE_TEST_SUITE_P(Lines, HexNeighbours,
                         ::testing::Values(HexCase{V{1, 0}, {V{1, 1}, V{0, 0}, V{2, 0}, V{0, 1}, V{2, 1}}},
                                           HexCase{V{2, 1}, {V{2, 2}, V{2, 0}, V{1, 1}, V{3, 1}, V{1, 0}, V{3, 0}}},
                                           HexCase{V{0, 0}, {V{0, 1}, V{1, 0}}},
                                           HexCase{V{6, 8}, {V{6, 7}, V{5, 8}, V{5, 7}}}),
                         [](const auto& info) { return case_name::Of("Cell{}_{}", info.param.cell.x, info.param.cell.y); });

TEST_F(LinesFixture, HexagonalColumnsAreOffsetByHalfARow) {
    LinesSceneDef def;
    def.hexagonal = true;
    def.bricksCount = {7, 9};
    BuildFresh(def);
    const Vector2 size = game->GetBrickSize();
    const Vector2 fieldSize = game->fieldTransform->transform().size();
    EXPECT_FLOAT_EQ(size.x, fieldSize.x / 7);
    EXPECT_FLOAT_EQ(size.y, fieldSize.y / 9.5f);
    const Vector2 even = game->GetBrickPosition({2, 3}), odd = game->GetBrickPosition({3, 3});
    EXPECT_NEAR(odd.y - even.y, size.y / 2, 1e-3f);
    EXPECT_NEAR(odd.x - even.x, size.x, 1e-3f);
    // Every cell lies inside the field, the raised top cell too.
    EXPECT_LE(game->GetBrickPosition({1, 8}).y + size.y / 2, fieldSize.y + 1e-3f);
}

}  // namespace
}  // namespace quillet::puzzle_test
