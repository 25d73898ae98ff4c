/*
 * Fills a result from the stored game and marks it Restore only after the last check has passed.
 * Until then its outcome is NewGame, so an early return can never pass for a usable game.
 */
#include "games/rings/restored_rings.h"

#include <algorithm>
#include <cstddef>

namespace quillet {

namespace {

bool ReadSlots(const std::vector<int>& stored, int colorsCount, RingsRules::Slots& out) {
    if (stored.size() != static_cast<std::size_t>(RingsRules::SlotCount)) return false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (stored[i] < RingsRules::EmptySlot || stored[i] >= colorsCount) return false;
        out[i] = stored[i];
    }
    return true;
}

}  // namespace

RestoredRings CheckRestoredRings(const GameStateRings& state, Vector2Int bricksCount, int colorsCount,
                                 int weightsCount) {
    RestoredRings restored;
    if (bricksCount.x <= 0 || bricksCount.y <= 0 || state.IsGameOver()) return restored;
    const std::vector<RingState> rings = state.GetRings();
    // Both sides are widened before multiplying, so a large field cannot overflow int.
    if (rings.size() != static_cast<std::size_t>(bricksCount.x) * static_cast<std::size_t>(bricksCount.y))
        return restored;
    const int colors = state.Colors();
    // With 6 colours and 4 weights, a stored count of 5 is refused.
    if (colors < 1 || colors > std::min(colorsCount, weightsCount)) return restored;

    restored.cells.resize(rings.size());
    // Cells read before a bad one already sit in `restored`, so a fresh result is returned
    // instead.
    for (std::size_t i = 0; i < rings.size(); ++i)
        if (!ReadSlots(rings[i].State, colorsCount, restored.cells[i])) return RestoredRings{};

    const std::vector<int> stored = state.GetNextRings();
    RingsRules::Slots piece{};
    if (!stored.empty()) {
        if (!ReadSlots(stored, colorsCount, piece)) return RestoredRings{};
        if (piece != RingsRules::EmptySlots) restored.piece = piece;
    }
    restored.colors = colors;
    restored.outcome = RestoredRings::Outcome::Restore;
    return restored;
}

}  // namespace quillet
