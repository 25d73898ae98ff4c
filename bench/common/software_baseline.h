#pragma once
// The baseline of the software-rendered frame benchmarks: a bare SDL software frame that clears and
// fills 200 rectangles of 60 x 60 pixels, on a surface of the benchmarks' size.
#include <SDL.h>

namespace quillet::bench {

inline constexpr int SoftwareWidth = 540, SoftwareHeight = 960;

// One bare frame: clear, 200 filled 60 x 60 rectangles, flush.
void BaselineFrame(SDL_Renderer* renderer, int frame);

struct SoftwareBaseline {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, SoftwareWidth, SoftwareHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SoftwareBaseline() = default;
    SoftwareBaseline(const SoftwareBaseline&) = delete;
    SoftwareBaseline& operator=(const SoftwareBaseline&) = delete;
    ~SoftwareBaseline();
    // Median of `frames` frames, in seconds.
    double Median(int frames);
};

}  // namespace quillet::bench
