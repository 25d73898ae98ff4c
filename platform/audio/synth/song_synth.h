#pragma once
// Renders a Song into one seamless pass of interleaved 16-bit stereo PCM: notes whose tails run past
// the end sound again at the start, so the loop point is inaudible.
#include "platform/audio/synth/song.h"

#include <cstdint>
#include <vector>

namespace quillet::synth {

// Malformed tokens or unknown patch names are logged as errors and skipped.
std::vector<std::int16_t> RenderSong(const Song& song);

// Raised whenever the synthesiser would make other samples from the same recipe (a new model, a
// changed level), so music kept from an earlier version is made again.
inline constexpr std::uint32_t kSynthesiserVersion = 3;

// A hash of everything a song's samples depend on: the song, the patches it names and the
// synthesiser's version.
std::uint64_t SongRecipeKey(const Song& song);

}  // namespace quillet::synth
