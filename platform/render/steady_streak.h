#pragma once
// How long something has been asked for in every frame without a break. Caches use it to tell a
// value held on screen (worth making a texture or layout for) from one an animation passes through.
namespace quillet {

struct SteadyStreak {
    static constexpr unsigned long long kSteadyFrames = 4;
    unsigned long long first = 0, last = 0;

    // Counts `frame` in; true once the streak has lasted kSteadyFrames.
    bool Extend(unsigned long long frame) {
        if (last + 1 < frame) first = frame;  // a frame without it: start again
        last = frame;
        return frame - first >= kSteadyFrames;
    }
};

}  // namespace quillet
