#pragma once
// The hexagonal path-lines game: the same rules on a field whose odd columns sit half a cell
// higher, so a cell touches six others: the four of the square field and the two diagonal ones on
// the side its column leans to.
#include "games/lines/game_controller.h"

namespace quillet {

class GameControllerHexagonal : public GameController {
public:
    // Up, down, left, right, then for an odd column up-left and up-right, for an even one down-left
    // and down-right; only cells inside the field.
    void GetAdjacentCoords(Vector2Int coords, CellNeighbours& out) const override;
    // Columns a cell wide; rows of field height / (rows + 0.5), odd columns raised by half a row.
    Vector2 GetBrickPosition(Vector2 coords) const override;
    Vector2 GetBrickSize() const override;
};

}  // namespace quillet
