#pragma once
// The level every clip is made at. The targets hold at the output with the volume slider at 1;
// a clip is made louder by its group's headroom, which the mix takes off again, so the 16-bit
// samples keep their resolution.
#include "platform/audio/synth/audio_group.h"

#include <span>

namespace quillet::synth {

// Busy play (a track under the effects) reads about -16 LUFS, where phone games sit.
inline constexpr double kMusicLoudness = -18.5;   // LUFS, integrated over the loop
inline constexpr double kEffectLoudness = -16.5;  // LUFS, the effect's loudest 400 ms
// The highest a clip's peak may be made; a clip that would pass it is made quieter instead. The
// music's, less its group's headroom, stays under the output limiter's knee: a track alone is
// never bent by the limiter.
inline constexpr float kMusicPeak = 0.74f;
inline constexpr float kEffectPeak = 0.7f;

// The loudness a clip of `group` is made at so the output reaches `outputTarget`.
double ClipLoudness(double outputTarget, AudioGroup group);

// The gain that moves `samples`, measured at `measured` LUFS, to `target`, unless that would take
// their peak past `peakLimit`. Silence stays at gain 1.
float LevelGain(std::span<const float> samples, double measured, double target, float peakLimit);
// The same for samples whose largest magnitude is `peak`.
float PeakLevelGain(float peak, double measured, double target, float peakLimit);
// The largest of `peak` and the magnitudes of `samples` (runs of a clip measured one after another).
float PeakOf(std::span<const float> samples, float peak = 0.0f);

}  // namespace quillet::synth
