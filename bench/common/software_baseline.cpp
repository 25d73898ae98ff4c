/*
 * Times a fixed drawing load on the software renderer, as a yardstick for other frame times. Each
 * pass reads the clock around one complete frame, and the median keeps a few slow passes from
 * moving the result.
 */
#include "bench/common/software_baseline.h"

#include "bench/common/median.h"

#include <chrono>
#include <utility>
#include <vector>

namespace quillet::bench {

void BaselineFrame(SDL_Renderer* renderer, int frame) {
    SDL_SetRenderDrawColor(renderer, 20, 24, 40, 255);
    SDL_RenderClear(renderer);
    for (int i = 0; i < 200; ++i) {
        // Steps of 54 and 48 are smaller than the 60-pixel side, so neighbours overlap; i = 199
        // lands at x 486 to 488, y 912.
        const SDL_Rect r{(i % 10) * 54 + (frame % 3), (i / 10) * 48, 60, 60};
        SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(i), 128, 200, 255);
        SDL_RenderFillRect(renderer, &r);
    }
    // SDL may queue draw commands; flushing makes the filling happen before the caller reads the
    // clock.
    SDL_RenderFlush(renderer);
}

SoftwareBaseline::~SoftwareBaseline() {
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

double SoftwareBaseline::Median(int frames) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        BaselineFrame(renderer, i);
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    return bench::Median(std::move(times));
}

}  // namespace quillet::bench
