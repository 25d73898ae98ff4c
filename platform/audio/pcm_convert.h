#pragma once
// Turns a clip into the device's format: interleaved 16-bit stereo, resampled for a playback rate.
#include "platform/audio/audio_clip.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quillet {

// `rate` > 1 plays faster and higher (the result is shorter). The last frame interpolates towards
// the first, so a looping clip stays seamless at any rate.
std::vector<std::int16_t> ToStereoAtRate(const AudioClip& clip, float rate);

// What a device plays for `clip` at the rate of `pitchStep`, in whole stereo frames: the clip's own
// samples when it is stereo at rate 1, else a copy converted into `converted`.
std::span<const std::int16_t> DeviceSamples(const AudioClip& clip, int pitchStep, std::vector<std::int16_t>& converted);

}  // namespace quillet
