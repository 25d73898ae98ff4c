/*
 * Checks a stored game from the whole to the detail: game over, field size, colours in play, each
 * cell, then the piece. The first failure ends the check with a reason, and the result it returns
 * carries none of the cells read so far.
 */
#include "games/rings/restored_rings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>

namespace quillet {

namespace {

// The slots of a cell or the piece; empty when they fit, else why not.
std::string ReadSlots(const std::vector<int>& stored, int colorsCount, RingsRules::Slots& out) {
    // The size comes first because the loop below indexes the stored values by the positions of
    // the output.
    if (stored.size() != static_cast<std::size_t>(RingsRules::SlotCount))
        return fmt::format("has {} slots, not {}", stored.size(), RingsRules::SlotCount);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // With five colours, -1 to 4 pass, while -2 and 5 are refused.
        if (stored[i] < RingsRules::EmptySlot || stored[i] >= colorsCount)
            return fmt::format("holds colour {} in slot {}, which this game cannot show", stored[i], i);
        out[i] = stored[i];
    }
    return {};
}

RestoredRings NewGame(std::string reason) {
    RestoredRings restored;
    restored.reason = std::move(reason);
    return restored;
}

}  // namespace

RestoredRings CheckRestoredRings(const GameStateRings& state, Vector2Int bricksCount, int colorsCount,
                                 int weightsCount) {
    if (state.IsGameOver()) return NewGame("the stored game is over");
    const std::vector<RingState> rings = state.GetRings();
    if (rings.empty()) return NewGame("no field is stored");
    // Sides are tested before the casts, since a negative int would turn into a huge unsigned
    // number.
    const std::size_t cells = bricksCount.x <= 0 || bricksCount.y <= 0
                                  ? 0
                                  : static_cast<std::size_t>(bricksCount.x) * static_cast<std::size_t>(bricksCount.y);
    if (rings.size() != cells) return NewGame(fmt::format("the stored field has {} cells, not {}", rings.size(), cells));
    const int colors = state.Colors();
    // Colours in play need a weight too: with seven colours and five weights, 6 is refused here
    // although a slot may hold colour 6.
    const int mostColors = std::min(colorsCount, weightsCount);
    if (colors < 1 || colors > mostColors)
        return NewGame(fmt::format("{} colours are in play, not 1 to {}", colors, mostColors));

    RestoredRings restored;
    restored.cells.resize(rings.size());
    for (std::size_t i = 0; i < rings.size(); ++i)
        if (std::string why = ReadSlots(rings[i].State, colorsCount, restored.cells[i]); !why.empty())
            return NewGame(fmt::format("cell {} {}", i, why));

    const std::vector<int> stored = state.GetNextRings();
    RingsRules::Slots piece{};
    // No stored piece is no failure: the field is still restored and the piece stays unset.
    if (!stored.empty()) {
        if (std::string why = ReadSlots(stored, colorsCount, piece); !why.empty())
            return NewGame(fmt::format("the piece {}", why));
        if (piece != RingsRules::EmptySlots) restored.piece = piece;
    }
    restored.colors = colors;
    restored.outcome = RestoredRings::Outcome::Restore;
    return restored;
}

}  // namespace quillet
