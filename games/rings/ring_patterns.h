#pragma once
// A second cue beside a ring's colour: each ring colour is drawn with a band of its own (solid,
// dashed, pierced, double, pearls, hatched, two-tone, wavy), so rings that look alike in colour
// still differ in shape. Drawn in white and grey; the ring's colour tints it.
#include <cairo.h>

namespace quillet {

inline constexpr int RingPatternCount = 8;

// The band between `inner` and `outer` around (cx, cy) in pattern `pattern` (0 .. RingPatternCount − 1).
void DrawRingPattern(cairo_t* cr, double cx, double cy, double outer, double inner, int pattern);

// The picture of ring slot `slot` (0 big, 1 middle, 2 small) for colour `color`.
const char* RingPatternSprite(int slot, int color);

}  // namespace quillet
