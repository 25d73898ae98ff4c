#pragma once
// Turns a clip into the device's format: interleaved 16-bit stereo, resampled for a playback rate.
#include "platform/audio/audio_clip.h"

#include <cstdint>
#include <vector>

namespace quillet {

// `rate` > 1 plays faster and higher (the result is shorter). The last frame interpolates towards
// the first, so a looping clip stays seamless at any rate.
std::vector<std::int16_t> ToStereoAtRate(const AudioClip& clip, float rate);

}  // namespace quillet
