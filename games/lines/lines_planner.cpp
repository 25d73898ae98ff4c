/*
 * Finds a move by trying each brick on each cell it can reach and measuring the group it would
 * join there. Two flood fills do the work: one over empty cells for the reach, one over equal
 * numbers for the group. Nothing on the field is changed; the move is only imagined.
 */
#include "games/lines/lines_planner.h"

#include "core/search/wave_algorithm.h"
#include "games/lines/game_controller.h"

namespace quillet {

void LinesReachable(const GameController& game, Vector2Int from, std::vector<Vector2Int>& cells) {
    WaveAlgorithm::GetArea(game.bricksCount, from, game.Adjacent(),
                           [&game](Vector2Int c) { return game.NumberAt(c) == 0; }, cells);
}

bool PlanLinesMove(const GameController& game, LinesMove& best) {
    best = {};
    bool found = false;
    // Kept between calls: once they have grown, planning a move allocates nothing.
    static std::vector<Vector2Int> reachable, group;
    const auto cells = static_cast<std::size_t>(game.bricksCount.x * game.bricksCount.y);
    reachable.reserve(cells);
    group.reserve(cells);
    for (int x = 0; x < game.bricksCount.x; ++x)
        for (int y = 0; y < game.bricksCount.y; ++y) {
            const Vector2Int from{x, y};
            const int number = game.NumberAt(from);
            if (number == 0) continue;
            LinesReachable(game, from, reachable);
            // Index 0 is the brick's own cell, and staying put is no move.
            for (std::size_t i = 1; i < reachable.size(); ++i) {
                const Vector2Int to = reachable[i];
                // The brick has left `from`: its old cell no longer counts.
                WaveAlgorithm::GetArea(game.bricksCount, to, game.Adjacent(),
                                       [&](Vector2Int c) { return c != from && game.NumberAt(c) == number; }, group);
                // The arrival cell counts although it is still empty: a 4 sent beside two joined
                // 4s gives 3.
                const int size = static_cast<int>(group.size());
                // Strictly greater keeps the earlier of two equal moves; a move joining nothing
                // still qualifies with size 1.
                if (!found || size > best.groupSize) {
                    best = {from, to, size};
                    found = true;
                }
            }
        }
    return found;
}

}  // namespace quillet
