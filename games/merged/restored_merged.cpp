/*
 * Turns a stored state into a field and a piece to play on with, or into a reason for a new game.
 * The field is checked before the piece, and the outcome becomes Restore after both pass, so an
 * early return carries just the reason.
 */
#include "games/merged/restored_merged.h"

#include "core/state/stored_field.h"
#include "games/merged/merged_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>

namespace quillet {

RestoredMerged CheckRestoredMerged(const GameStateMerged& state, Vector2Int bricksCount, int maxPieceBricks) {
    RestoredMerged restored;
    StoredField stored =
        CheckStoredField(state, bricksCount, [](int number) { return number >= 0 && number <= MergedRules::MaxNumber; });
    if (!stored.usable) {
        restored.reason = std::move(stored.reason);
        return restored;
    }

    std::vector<int> piece = state.GetNextBricks();
    // Drawing "a number no brick of the piece has yet" over 1 … 6 never ends past six bricks.
    const int cap = std::clamp(maxPieceBricks, 0, MergedRules::MaxPieceBricks);
    // Cut before the numbers are checked, so a bad number past the cap does no harm: with a cap of
    // 2, {3, 5, 9} becomes {3, 5} and passes.
    if (piece.size() > static_cast<std::size_t>(cap)) piece.resize(static_cast<std::size_t>(cap));
    for (std::size_t i = 0; i < piece.size(); ++i) {
        if (piece[i] < 1 || piece[i] > MergedRules::HighestPieceNumber) {
            restored.reason = fmt::format("brick {} of the piece holds {}, which a piece cannot hold", i, piece[i]);
            return restored;
        }
        if (std::find(piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(i), piece[i]) !=
            piece.begin() + static_cast<std::ptrdiff_t>(i)) {
            restored.reason = fmt::format("the piece holds {} twice", piece[i]);
            return restored;
        }
    }
    restored.field = std::move(stored.field);
    restored.piece = std::move(piece);
    restored.outcome = RestoredMerged::Outcome::Restore;
    return restored;
}

}  // namespace quillet
