#pragma once
// A move hint: the move a game's planner would make on the present board, for the host to show over
// the board (it never plays it). It carries the move in the field's own cells, so it can be checked
// against the game's rules, and where to draw it, in canvas points, so the host needs no knowledge of
// the game's geometry.
#include "platform/engine/math.h"

#include <optional>
#include <vector>

namespace quillet {

struct MoveHint {
    // What the piece does, in the field's cells:
    //   falling games: the cell the falling brick lands in;
    //   path-lines: the brick's cell, then the cell it goes to;
    //   tap games: the cell to tap;
    //   placed pieces (merged, rings, block figures): every cell the piece takes, in the piece's order.
    std::vector<Vector2Int> cells;
    // Which of the waiting pieces moves (the block figures' slot), or -1 when there is one piece.
    int piece = -1;

    // Where it is drawn, in canvas points: one outline per target cell, the point the moving piece
    // starts from (an arrow runs from it to the targets' middle), and a lane the move runs along
    // (a falling game's column).
    std::vector<Rect> outlines;
    std::optional<Vector2> from;
    std::optional<Rect> lane;
};

}  // namespace quillet
