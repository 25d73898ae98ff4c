// A stored merged game goes through CheckRestoredMerged before the controller places a single brick;
// the controller then indexes the field by column and row and offers the piece's numbers without
// looking again. Whatever the store holds, what comes out must fit the field and be numbers the game
// can show and draw; and the game must play on from it: the piece placed on free cells, groups of
// three equal bricks merging one up (chained a few times, a brick past the largest number exploding
// with its eight neighbours), the score growing by each new number without overflow or wrap.
#include "core/state/game_state_merged.h"
#include "fuzz/field_play.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/score_check.h"
#include "games/merged/merged_rules.h"
#include "games/merged/restored_merged.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using namespace quillet;

void CheckFits(const RestoredMerged& restored, Vector2Int size, int maxPiece) {
    if (restored.outcome != RestoredMerged::Outcome::Restore) {
        FUZZ_CHECK(!restored.reason.empty());
        return;
    }
    FUZZ_CHECK(restored.field.size() == static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    for (const int number : restored.field) FUZZ_CHECK(number >= 0 && number <= MergedRules::MaxNumber);
    FUZZ_CHECK(restored.piece.size() <= static_cast<std::size_t>(std::min(maxPiece, MergedRules::MaxPieceBricks)));
    for (std::size_t i = 0; i < restored.piece.size(); ++i) {
        FUZZ_CHECK(restored.piece[i] >= 1 && restored.piece[i] <= MergedRules::HighestPieceNumber);
        for (std::size_t j = 0; j < i; ++j) FUZZ_CHECK(restored.piece[i] != restored.piece[j]);
    }
}

constexpr int BricksToMerge = 3;  // the game's default
constexpr int Rounds = 4;

void PlayOn(GameStateMerged& state, const RestoredMerged& restored, Vector2Int size) {
    std::vector<int> field = restored.field;
    const auto at = [&](Vector2Int c) -> int& { return fuzz::CellOf(field, size, c); };
    const auto inside = [&](Vector2Int c) { return fuzz::Inside(size, c); };
    // The piece's bricks on the first free cells, each beside the one before where there is room.
    Vector2Int last{-1, -1};
    for (const int number : restored.piece) {
        Vector2Int cell{-1, -1};
        for (int x = 0; x < size.x && cell.x < 0; ++x)
            for (int y = 0; y < size.y && cell.x < 0; ++y)
                if (at({x, y}) == 0) cell = {x, y};
        if (cell.x < 0) return;  // no room: the game is over
        if (inside(last))
            for (int turn = 0; turn < 4; ++turn)
                if (const Vector2Int beside = last + MergedRules::SecondBrickOffset(turn); inside(beside) && at(beside) == 0) {
                    cell = beside;
                    break;
                }
        at(cell) = number;
        last = cell;
    }
    fuzz::MergeGroups(field, size, BricksToMerge, Rounds, [&](Vector2Int cell, int number) {
        const int merged = number + 1;
        fuzz::AddScoreChecked(state, merged);
        if (merged <= MergedRules::MaxNumber) {
            at(cell) = merged;
            return;
        }
        // Past the largest number the brick explodes with its eight neighbours.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (inside(cell + Vector2Int{dx, dy})) at(cell + Vector2Int{dx, dy}) = 0;
    });
    for (const int number : field) FUZZ_CHECK(number >= 0 && number <= MergedRules::MaxNumber);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The first byte picks the field (one to sixteen cells a side), the second the largest piece.
    const Vector2Int field{1 + data[0] % 16, 1 + (data[0] / 16) % 16};
    const int maxPiece = data[1] % 10;
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    GameStateMerged state;
    if (!state.FromJson(text, "fuzz")) return 0;
    const RestoredMerged restored = CheckRestoredMerged(state, field, maxPiece);
    CheckFits(restored, field, maxPiece);
    if (restored.outcome == RestoredMerged::Outcome::Restore) PlayOn(state, restored, field);
    return 0;
}
