#pragma once
// Renders a Song into one seamless pass of interleaved 16-bit stereo PCM: notes whose tails run past
// the end sound again at the start, so the loop point is inaudible.
#include "platform/audio/synth/song.h"

#include <cstdint>
#include <vector>

namespace quillet::synth {

// Malformed tokens or unknown patch names are logged as errors and skipped.
std::vector<std::int16_t> RenderSong(const Song& song);

}  // namespace quillet::synth
