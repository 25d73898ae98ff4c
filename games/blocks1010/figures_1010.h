#pragma once
// The eleven figure shapes of the block-placing game, and where their bricks sit on the field in each
// of the four rotations: integer offsets from the figure's lower-left corner, in brick order (the
// order the figure's bricks are built in: rows from the bottom, columns from the left).
//
// Placement and the fit test both use these offsets from one anchor cell, so a figure covers
// exactly as many cells as it has bricks, wherever it is dropped.
#include "platform/engine/math.h"

#include <array>
#include <span>
#include <vector>

namespace quillet {

class Figures1010 {
public:
    static constexpr int Count = 11;
    static constexpr int MaxBricks = 4;

    struct Shape {
        int rows, columns;
        std::array<const char*, 2> lines;  // top row first; '1' a brick
    };
    static const std::array<Shape, Count> Figures;

    // Quarter turns counter-clockwise of `degrees` (a multiple of 90, any sign), 0…3.
    static int QuarterTurns(float degrees);
    // True for a rotation the figures can take: a finite multiple of 90 degrees.
    static bool IsRotation(float degrees);

    // The offsets of `shape`'s bricks turned `quarterTurns` counter-clockwise. Empty for a shape
    // outside the table.
    static std::span<const Vector2Int> Offsets(int shape, int quarterTurns);
    // Where brick (row i from the bottom, column j) of a shape sits in its slot before the turn, in
    // brick sizes from the slot's centre to the brick's pivot `pivot`.
    static Vector2 SlotPosition(const Shape& shape, int i, int j, Vector2 pivot);
};

}  // namespace quillet
