#pragma once
// Renders one note of a patch into a mono buffer: attack through release, nothing before or after.
#include "platform/audio/synth/patch.h"

#include <cstdint>
#include <vector>

namespace quillet::synth {

struct Note {
    float midi = 60.0f;       // pitch (fractional allowed)
    float seconds = 0.25f;    // time held before the release starts
    float glide = 0.0f;       // semitones travelled, evenly, over the held time
    float velocity = 1.0f;    // amplitude factor
    std::uint32_t seed = 1;   // noise seed (noise, plucks)
};

// The length of a note in frames, release included.
int NoteFrames(const Patch& patch, const Note& note);

// Fills `out` (resized to the note's length including its release) with the note's samples.
void RenderNote(const Patch& patch, const Note& note, std::vector<float>& out);

}  // namespace quillet::synth
