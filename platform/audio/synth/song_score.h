#pragma once
// A song as the notes it plays: each with its patch, the frame it starts on and its gains into the
// mix and into the echo's send, in the order they are mixed (track by track, step by step).
#include "platform/audio/synth/note_renderer.h"
#include "platform/audio/synth/song.h"

#include <cstdint>
#include <vector>

namespace quillet::synth {

struct ScoredNote {
    const Patch* patch = nullptr;
    Note note;
    std::int64_t startFrame = 0;
    float left = 0.0f, right = 0.0f;          // into the mix
    float echoLeft = 0.0f, echoRight = 0.0f;  // into the echo's send, when `echo`
    bool echo = false;
};

// Malformed tokens or unknown patch names are logged as errors and skipped.
std::vector<ScoredNote> ScoreSong(const Song& song);

}  // namespace quillet::synth
