/*
 * Carries one track from its recipe to a finished clip in time-limited steps. The first step tries
 * the cache and, on a miss, sets up a rendering; later steps push that rendering on until it
 * yields its samples. Time and slice counts add up across calls and are copied into the result
 * only when the clip exists.
 */
#include "platform/audio/music_making.h"

#include "platform/audio/music_cache.h"
#include "platform/audio/synth/song_rendering.h"
#include "platform/audio/synth/song_synth.h"

#include <algorithm>
#include <utility>

namespace quillet {
namespace {

using Clock = std::chrono::steady_clock;

MusicCacheShape ShapeOf(const synth::Song& song) { return {synth::SongRecipeKey(song), 2, synth::SongFrames(song)}; }

}  // namespace

MusicMaking::MusicMaking(const synth::Song& song_, std::filesystem::path cache_)
    : song(&song_), cache(std::move(cache_)) {}

// Defined here, where SongRendering is complete, because the header only declares it and
// unique_ptr must delete it.
MusicMaking::~MusicMaking() = default;
MusicMaking::MusicMaking(MusicMaking&&) noexcept = default;
MusicMaking& MusicMaking::operator=(MusicMaking&&) noexcept = default;

bool MusicMaking::Advance(std::chrono::nanoseconds budget) {
    if (Done()) return true;
    const Clock::time_point start = Clock::now();
    bool done = false;
    Clock::duration spent{};
    do {
        // Passes on what is left, never below zero: with a 4 ms budget and 1.5 ms spent, the next
        // step gets 2.5 ms.
        done = Step(budget - std::min<std::chrono::nanoseconds>(budget, spent));
        spent = Clock::now() - start;
    } while (!done && spent < budget);
    workMilliseconds += std::chrono::duration<double, std::milli>(spent).count();
    ++slices;
    if (done) {
        made.milliseconds = workMilliseconds;
        made.slices = slices;
    }
    return done;
}

// The cache is read in the first slice; a track not kept there is synthesised over the next ones,
// and kept in the slice that finishes it.
bool MusicMaking::Step(std::chrono::nanoseconds budget) {
    std::optional<std::vector<std::int16_t>> samples;
    if (!std::exchange(cacheRead, true)) {
        if (!cache.empty()) samples = LoadCachedMusic(cache, song->name, ShapeOf(*song));
        made.fromCache = samples.has_value();
        if (!samples) rendering = std::make_unique<synth::SongRendering>(*song);
    } else if (rendering->Advance(budget)) {
        samples = rendering->TakeSamples();
        rendering.reset();
        // A failed store only fills in cacheError; the clip is still made. This has to precede the
        // move of the samples below.
        if (!cache.empty()) StoreCachedMusic(cache, song->name, ShapeOf(*song), *samples, made.cacheError);
    }
    if (!samples) return false;
    made.clip = std::make_shared<const AudioClip>(std::string(song->name), 2, std::move(*samples));
    return true;
}

}  // namespace quillet
