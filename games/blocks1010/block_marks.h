#pragma once
// A small mark on each block of the block-placing game, one shape per colour (dot, ring, diamond,
// cross, triangle, bars), so blocks that look alike in colour still read apart on the board. Drawn in
// white and tinted softly by the block, it stays in the background of the colour.
#include <cairo.h>

namespace quillet {

inline constexpr int BlockMarkCount = 6;

void DrawBlockMark(cairo_t* cr, double w, double h, int color);
// The picture of the mark of colour `color`.
const char* BlockMarkSprite(int color);
// Registers the marks' pictures with the art library.
void RegisterBlockMarks();

}  // namespace quillet
