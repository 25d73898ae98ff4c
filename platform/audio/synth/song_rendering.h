#pragma once
// A song rendered a piece at a time, so a frame can spend a slice of its time on a track without
// waiting for the whole of it: where there is no worker thread (the browser), a track is made over
// many frames and none of them drops. The pieces are a note each, then runs of frames through the
// echo, the offset removal, the loudness measurement and the conversion to 16 bits. However the work
// is sliced, the samples are those of RenderSong, bit for bit: each piece does the same arithmetic in
// the same order.
//
// Nothing can be played before the end: the track's level comes from the loudness of the whole loop.
#include "platform/audio/synth/song.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace quillet::synth {

class SongRendering {
public:
    // Reads the song's notes (malformed ones are logged as errors and skipped) and sets up its buffers.
    explicit SongRendering(const Song& song);
    ~SongRendering();
    SongRendering(const SongRendering&) = delete;
    SongRendering& operator=(const SongRendering&) = delete;

    // Does pieces of the work until `budget` is spent, at least one however small the budget; true
    // once the track is made (and at once for every later call).
    bool Advance(std::chrono::nanoseconds budget);
    // The interleaved 16-bit stereo samples, once Advance returned true; moved out, so a second call
    // returns nothing.
    std::vector<std::int16_t> TakeSamples();

private:
    struct Work;
    std::unique_ptr<Work> work;
};

}  // namespace quillet::synth
