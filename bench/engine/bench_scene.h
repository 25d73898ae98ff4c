#pragma once
// The benchmark scene: a 1080 x 1920 canvas of 1,000 UI objects with 200 running tweens and 100
// running sequences, like a busy game screen:
//   - 20 columns, each holding 10 slots (plain objects) with a brick image and its number text
//     (200 pictures of 120 x 120 reference units, 200 texts);
//   - 100 of the bricks pulse in scale and 100 of the texts fade back and forth (endless tweens);
//   - 100 slots run a sequence that wakes every 0.2 s;
//   - a hidden popup of 379 objects (a panel of rows with icons and labels), inactive as popups
//     are until opened.
#include "platform/engine/world.h"

#include <cstddef>

namespace quillet::bench {

struct BenchScene {
    World world;
    std::size_t objectCount = 0;
    std::size_t tweenCount = 0;
    std::size_t sequenceCount = 0;

    BenchScene();
    void Step(int frames = 1);
};

}  // namespace quillet::bench
