#pragma once
// The scene values of a game whose piece is dragged from under a square field onto it.
namespace quillet {

struct PieceSceneDef {
    int size;               // cells along each side
    float coinProbability;  // per merge or clearing that pays
    float pieceLift;        // how far above the finger a dragged piece floats, in cells
};

}  // namespace quillet
