// The rings game through the whole game: a piece is dropped onto stored cells and the cells, score
// and stored record are read once the next piece is offered.
#include "core/state/game_ids.h"
#include "core/state/game_state_rings.h"
#include "core/themes/theme_controller.h"
#include "games/common/cell_position.h"
#include "games/rings/game_controller_rings.h"
#include "games/rings/next_ring_controller.h"
#include "games/rings/ring.h"
#include "games/rings/ring_patterns.h"
#include "games/rings/rings_controller.h"
#include "games/rings/rings_scene.h"
#include "platform/ui/image.h"
#include "tests/games/support/puzzle_fixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace quillet::rings_test {
namespace {

using RingsRules::Slots;
using V = Vector2Int;
using CellSlots = std::map<V, Slots>;
constexpr int E = RingsRules::EmptySlot;
// Colour numbers as the slots store them; together they fill the default count of three colours.
constexpr int Red = 0, Blue = 1, Green = 2;

// A test stores a game, builds it, drops the piece and settles before it reads cells or score.
// StoreGame has to come before Build, which starts the game from the stored record.
class RingsFixture : public puzzle_test::PuzzleFixture {
protected:
    static void StoreGame(const CellSlots& cells, Slots piece, int score = 0, int colors = 3) {
        GameStateRings state;
        std::vector<RingState> rings(9, RingState{{E, E, E}});
        // All nine cells start empty, so a test lists just the occupied ones. The index is x * 3 +
        // y: cell (2, 1) is entry 7.
        for (const auto& [cell, slots] : cells)
            rings[static_cast<std::size_t>(cell.x * 3 + cell.y)].State.assign(slots.begin(), slots.end());
        state.SetRings(std::move(rings));
        state.SetNextRings({piece.begin(), piece.end()});
        state.SetColors(colors);
        state.SetScore(score);
        Store(GameIds::Rings, state);
    }
    GameController_Rings* Build(RingsSceneDef def = {}) {
        // Overrides the caller's definition, so no test depends on a chance coin.
        def.coinProbability = 0;
        BuildRingsGame(canvas, def);
        Frames(1);
        game = GameController_Rings::instance();
        return game;
    }
    // Leaves empty cells out, so the result compares directly with the short maps in the tests,
    // and a cleared field equals {}.
    CellSlots Cells() const {
        CellSlots cells;
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                if (const Slots s = game->CellState({x, y}); s != RingsRules::EmptySlots) cells[{x, y}] = s;
        return cells;
    }
    // Parses the record afresh into its own object, so a copy taken mid-game stays as it was while
    // the game goes on.
    std::unique_ptr<GameStateRings> Stored() const {
        auto state = std::make_unique<GameStateRings>();
        state->FromJson(PlayerPrefs::GetString(GameIds::Rings), GameIds::Rings);
        return state;
    }
    int Score() const { return game->State()->Score(); }
    // Waits for a piece as well as for the clearing to end, because a drop is finished only once
    // the next piece is offered. A game that is over may offer none, so it counts as settled too.
    bool Settle() {
        return RunUntil([this] { return game->IsGameOver() || (!game->IsClearing() && game->PieceState()); });
    }
    // The first Return picks the piece up and the second drops it. The cell is read back after
    // each arrow, so the starting cell doesn't matter, but the target must be within the field:
    // the loops end only on arrival.
    void KeyDrop(V cell) {
        Key("Return");
        V at = game->KeyCell();
        while (at.x != cell.x) {
            Key(at.x < cell.x ? "Right" : "Left");
            at = game->KeyCell();
        }
        while (at.y != cell.y) {
            Key(at.y < cell.y ? "Up" : "Down");
            at = game->KeyCell();
        }
        Key("Return");
    }
    // Checks each outline's own active flag and skips children of the field that are not cells.
    int OutlinesShown() const {
        int shown = 0;
        const GameObject& field = *game->fieldTransform.Get();
        for (std::size_t i = 0; i < field.childCount(); ++i)
            if (auto* cell = field.GetChild(i)->GetComponent<RingsController>(); cell && cell->outline &&
                                                                                  cell->outline->gameObject().activeSelf())
                ++shown;
        return shown;
    }

    GameController_Rings* game = nullptr;
};

// Cells missing from `cells` or `after` are empty. The stored score is 0, so `score` is exactly
// what the drop earns.
struct LineCase {
    const char* name;
    CellSlots cells;
    Slots piece;
    V cell;
    CellSlots after;
    int score;
};

class RingsLines : public RingsFixture, public ::testing::WithParamInterface<LineCase> {};

TEST_P(RingsLines, ClearAndScore) {
    const LineCase& c = GetParam();
    StoreGame(c.cells, c.piece);
    Build();
    KeyDrop(c.cell);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Cells(), c.after);
    EXPECT_EQ(Score(), c.score);
}

// A line needs its colour in every cell, whatever the slot, and scores by slots: 1 + 2 + 1 = 4 in
// the second case. Row and diagonal together hold five red slots, doubled to 10. In the
// three-of-one-colour case the blues also lie along the anti-diagonal (0, 2), (1, 1), (2, 0), yet
// the expected score is 0, so clearing a colour this way must not also pay for the line.
INSTANTIATE_TEST_SUITE_P(
    Rings, RingsLines,
    ::testing::Values(
        LineCase{"ARowOfRedClearsRed", {{V{1, 0}, {E, Red, E}}, {V{2, 0}, {E, E, Red}}}, {Red, E, E}, {0, 0}, {}, 3},
        LineCase{"FourRedSlotsInTheRowScoreFour",
                 {{V{1, 0}, {Red, Red, Blue}}, {V{2, 0}, {E, E, Red}}}, {Red, E, E}, {0, 0}, {{V{1, 0}, {E, E, Blue}}}, 4},
        // The row and the diagonal share (0, 0): its ring is counted once, the sum twice.
        LineCase{"ARowAndADiagonalAtOnce",
                 {{V{1, 0}, {E, Red, E}}, {V{2, 0}, {E, E, Red}}, {V{1, 1}, {Red, E, E}}, {V{2, 2}, {E, Red, Blue}}},
                 {Red, E, E}, {0, 0}, {{V{2, 2}, {E, E, Blue}}}, (3 + 2) * 2},
        LineCase{"TheAntiDiagonal", {{V{1, 1}, {E, Green, E}}, {V{2, 0}, {E, E, Green}}}, {Green, E, E}, {0, 2}, {}, 3},
        // Three rings of one colour in a cell clear that colour from the whole field and score nothing.
        LineCase{"ThreeOfOneColourClearItEverywhere",
                 {{V{1, 1}, {Blue, Blue, E}}, {V{0, 2}, {E, Blue, Red}}, {V{2, 0}, {Blue, E, E}}}, {E, E, Blue}, {1, 1},
                 {{V{0, 2}, {E, E, Red}}}, 0},
        LineCase{"NoLineNoScore", {{V{1, 0}, {E, Blue, E}}}, {Red, E, E}, {0, 0}, {{V{0, 0}, {Red, E, E}}, {V{1, 0}, {E, Blue, E}}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class RingsGame : public RingsFixture {};

// A cleared line's band runs from the outer edge of its first cell to that of its last: the field's
// side along a row, its diagonal along a diagonal, never past the field.
TEST_F(RingsGame, ALineBandSpansItsLineAndNoMore) {
    StoreGame({{V{1, 0}, {E, Red, E}}, {V{2, 0}, {E, E, Red}}, {V{1, 1}, {Red, E, E}}, {V{2, 2}, {E, Red, Blue}}},
              {Red, E, E});
    Build();
    KeyDrop({0, 0});
    GameObject& bands = *game->lineParent.Get();
    // The drop completes a row and a diagonal, so both bands must exist before they are measured.
    ASSERT_TRUE(RunUntil([&] { return bands.childCount() == 2; }, 120));
    std::vector<float> lengths;
    for (std::size_t i = 0; i < bands.childCount(); ++i) lengths.push_back(bands.GetChild(i)->transform().sizeDelta.y);
    // Sorted because the order of the bands is not part of the check: the row's is the shorter. A
    // side of 900 would give 900 and about 1273.
    std::sort(lengths.begin(), lengths.end());
    const float side = game->fieldTransform->transform().size().x;
    EXPECT_NEAR(lengths[0], side, 1.0f);
    EXPECT_NEAR(lengths[1], side * std::sqrt(2.0f), 1.0f);
}

TEST_F(RingsGame, APieceIsRefusedWhereItsSlotIsTakenAndNoOutlineStays) {
    StoreGame({{V{0, 0}, {E, Blue, E}}}, {E, Red, E});
    Build();
    const Vector2 home = game->PiecePosition().value();
    Send(InputEvent::Type::Down, home);
    Frames(1);
    EXPECT_EQ(OutlinesShown(), 8);  // every cell but the taken middle slot
    // The held piece floats PieceLift above the finger, so the finger aims that much below the
    // cell.
    const Vector2 target = CellCanvasPosition(*game, {0, 0}) - Vector2{0, game->PieceLift()};
    for (int step = 1; step <= 4; ++step) {
        Send(InputEvent::Type::Move, home + (target - home) * (static_cast<float>(step) / 4.0f));
        Frames(1);
    }
    // Gives the piece time to catch up with the finger, so that it is over the cell when let go.
    Frames(8);
    Send(InputEvent::Type::Up, target);
    // Time for the refused piece to go home; the second drag below picks it up there.
    Frames(15);
    EXPECT_EQ(OutlinesShown(), 0);
    EXPECT_EQ(Cells(), (CellSlots{{V{0, 0}, {E, Blue, E}}}));
    ASSERT_TRUE(game->PiecePosition().has_value());
    EXPECT_NEAR(game->PiecePosition()->y, home.y, 0.5f);

    // The same drag onto a free cell takes the piece.
    const Vector2 free = CellCanvasPosition(*game, {1, 0}) - Vector2{0, game->PieceLift()};
    Send(InputEvent::Type::Down, home);
    Frames(1);
    for (int step = 1; step <= 4; ++step) {
        Send(InputEvent::Type::Move, home + (free - home) * (static_cast<float>(step) / 4.0f));
        Frames(1);
    }
    Frames(8);
    Send(InputEvent::Type::Up, free);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Cells(), (CellSlots{{V{0, 0}, {E, Blue, E}}, {V{1, 0}, {E, Red, E}}}));
}

TEST_F(RingsGame, TheFirstThresholdBringsAFourthColour) {
    // The row of three lifts 27 to exactly 30, so this also checks that reaching the threshold is
    // enough.
    StoreGame({{V{1, 0}, {E, Red, E}}, {V{2, 0}, {E, E, Red}}}, {Red, E, E}, 27);
    Build();
    EXPECT_EQ(game->CurrentColorsCount(), 3);
    KeyDrop({0, 0});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Score(), 30);
    EXPECT_EQ(game->CurrentColorsCount(), 4);
    EXPECT_EQ(Stored()->Colors(), 4);
}

TEST_F(RingsGame, ARestoreOffersTheStoredPieceWithTheStoredColours) {
    StoreGame({{V{2, 2}, {Blue, E, E}}}, {E, Green, Red}, 500, 3);
    Build();
    EXPECT_EQ(game->PieceState(), (Slots{E, Green, Red}));
    EXPECT_EQ(game->CurrentColorsCount(), 3);  // not the 8 a score of 500 would give
    EXPECT_EQ(Cells(), (CellSlots{{V{2, 2}, {Blue, E, E}}}));
    EXPECT_EQ(Score(), 500);
}

// Mended: the line clearing saved with the piece just placed still stored, so a restore in those
// 0.8 s offered it a second time.
TEST_F(RingsGame, ASaveDuringALineClearingHoldsTheNextPiece) {
    StoreGame({{V{1, 0}, {E, Red, E}}, {V{2, 0}, {E, E, Red}}}, {Red, E, E});
    Build();
    KeyDrop({0, 0});
    // Makes sure the record is read while the line is still clearing; after that the check would
    // prove nothing.
    ASSERT_TRUE(game->IsClearing());
    const auto during = Stored();
    EXPECT_NE(during->GetNextRings(), (std::vector<int>{Red, E, E}));
    ASSERT_TRUE(Settle());
    const Slots offered = *game->PieceState();
    // The piece stored during the clearing must be the very one offered afterwards, not merely a
    // different one from that just placed.
    EXPECT_EQ(during->GetNextRings(), std::vector<int>(offered.begin(), offered.end()));
}

// Mended: the game ended only once every cell was full, so a piece that fit nowhere on a board with
// free slots left the player stuck.
TEST_F(RingsGame, APieceThatFitsNowhereEndsTheGameOnABoardNotFull) {
    // Blue and green alternate in the middle slots, and the 18 outer slots stay free. Both
    // diagonals are blue throughout, yet the game must be over as soon as it is built, so a line
    // already in the stored field is not expected to clear on loading.
    CellSlots middles;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) middles[{x, y}] = {E, (x + y) % 2 == 0 ? Blue : Green, E};
    StoreGame(middles, {E, Red, E});
    Build();
    EXPECT_TRUE(game->IsGameOver());
    EXPECT_TRUE(Stored()->IsGameOver());
}

// Each ring shows the band of its colour, in the cells and in the piece, and keeps it when the theme
// changes.
TEST_F(RingsGame, EachRingShowsTheBandOfItsColour) {
    StoreGame({{V{0, 0}, {0, 3, 5}}, {V{2, 1}, {7, E, 6}}}, {E, 4, E}, 0, 8);
    Build();
    const auto check = [this] {
        std::vector<RingsController*> cells;  // the field's and the piece's
        game->gameObject().GetComponentsInChildren(cells);
        int rings = 0;
        for (RingsController* cell : cells) {
            if (!cell) continue;
            const Ring* slots[] = {cell->bigRing.Get(), cell->middleRing.Get(), cell->smallRing.Get()};
            for (int slot = 0; slot < 3; ++slot) {
                const int color = cell->ringStates[static_cast<std::size_t>(slot)];
                if (color < 0) continue;
                ++rings;
                ASSERT_TRUE(slots[slot] && slots[slot]->image);
                EXPECT_EQ(slots[slot]->image->sprite, RingPatternSprite(slot, color)) << "slot " << slot << " colour " << color;
            }
        }
        EXPECT_EQ(rings, 6);
    };
    check();
    const auto themes = ThemeController::Instance().GetThemes();
    ThemeController::Instance().SetCurrentTheme(themes.back());
    check();
}

TEST_F(RingsGame, AThemeShortOfRingColoursIsAnError) {
    // Colour 5 is on the field, so a theme cut to four colours, 0 to 3, cannot draw it. The game
    // is built under the full theme first, so the error can come only from the change of theme.
    StoreGame({{V{0, 0}, {5, E, E}}}, {E, Red, E}, 0, 8);
    Build();
    // Works on a copy, so the preset in use keeps all its colours.
    auto theme = std::make_shared<ThemePreset>(*ThemeController::Instance().CurrentTheme());
    theme->spriteColors.colors.resize(4);
    try {
        ThemeController::Instance().SetCurrentTheme(theme);
        // Reached only if the theme is accepted. The error has to come out of SetCurrentTheme
        // itself, not in a later frame.
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Current theme has not enough ring colors");
    }
}

}  // namespace
}  // namespace quillet::rings_test
