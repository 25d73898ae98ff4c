/*
 * Turns the keys that went down this frame into at most one action; when several are down, Escape
 * wins over Space, Space over Return, and Return over the arrows. The cell survives a release, so
 * the next hold starts where the last one ended.
 */
#include "games/common/piece_keys.h"

#include "platform/input/input.h"

#include <algorithm>

namespace quillet {

PieceKeys::Action PieceKeys::Read(Vector2Int fieldSize, bool lifted) {
    if (fieldSize.x <= 0 || fieldSize.y <= 0) return Action::None;
    // Only the initial {-1, -1} gets here, as HoldAt clamps to 0 and up; a 5 × 5 field starts at
    // (2, 2).
    if (cell.x < 0 || cell.y < 0) cell = {fieldSize.x / 2, fieldSize.y / 2};
    if ((held || lifted) && Input::UseKeyDown("Escape")) {
        held = false;
        return Action::PutBack;
    }
    if (Input::GetKeyDown("Space")) return Action::Turn;
    if (Input::GetKeyDown("Return")) return held ? Action::Drop : HoldAt(cell, fieldSize);
    struct Arrow {
        const char* key;
        Vector2Int delta;
    };
    static constexpr Arrow arrows[] = {{"Left", {-1, 0}}, {"Right", {1, 0}}, {"Up", {0, 1}}, {"Down", {0, -1}}};
    // While the piece rests, an arrow only lifts it at the remembered cell; the next press moves
    // it.
    for (const Arrow& arrow : arrows)
        if (Input::GetKeyDown(arrow.key)) return HoldAt(held ? cell + arrow.delta : cell, fieldSize);
    return Action::None;
}

PieceKeys::Action PieceKeys::HoldAt(Vector2Int target, Vector2Int fieldSize) {
    // An arrow pressed at the edge leaves the cell as it was but still reports Hold.
    cell = {std::clamp(target.x, 0, fieldSize.x - 1), std::clamp(target.y, 0, fieldSize.y - 1)};
    held = true;
    return Action::Hold;
}

}  // namespace quillet
