/*
 * Makes a whole song in one blocking call, repeating Advance until it returns true, then taking
 * the samples.
 */
#include "platform/audio/synth/song_synth.h"

#include "platform/audio/synth/song_rendering.h"

namespace quillet::synth {

std::vector<std::int16_t> RenderSong(const Song& song) {
    SongRendering rendering(song);
    while (!rendering.Advance(std::chrono::nanoseconds::max())) {
    }
    return rendering.TakeSamples();
}

}  // namespace quillet::synth
