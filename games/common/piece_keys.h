#pragma once
// Keyboard play of a piece game: the arrow keys hold the piece over a cell of the field and move it
// from cell to cell, Space turns it, Enter drops it on the cell it is held over (a press while it
// rests holds it over the field first) and Escape puts it back, also while a drag holds it. The
// game reads one action a frame and does it through the same steps a drag takes.
#include "platform/engine/math.h"

namespace quillet {

class PieceKeys {
public:
    enum class Action {
        None,
        Hold,     // held over Cell(): lifted there, or moved on
        Turn,     // Space
        Drop,     // Enter while held over Cell()
        PutBack,  // Escape while held or lifted (the press is used up: the host does not pause)
    };

    // This frame's action from the keys that went down, for a field of `fieldSize`; `lifted`: the
    // piece is out of its resting place (held by keys or dragged).
    Action Read(Vector2Int fieldSize, bool lifted);
    // The piece went back to rest (dropped, put back, or taken by a drag).
    void Release() { held = false; }

    Vector2Int Cell() const { return cell; }
    bool IsHeld() const { return held; }

private:
    Action HoldAt(Vector2Int target, Vector2Int fieldSize);

    Vector2Int cell{-1, -1};  // where the piece is held; the middle of the field until first used
    bool held = false;
};

}  // namespace quillet
