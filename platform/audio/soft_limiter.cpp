#include "platform/audio/soft_limiter.h"

#include <algorithm>
#include <cmath>

namespace quillet {
namespace {

// tanh within 0.3 % on 0..3 and exactly 1 from 3 on; rises monotonically, so the curve never
// passes the ceiling. Cheap enough for every frame of the audio thread.
float SoftSaturate(float x) {
    if (x >= 3.0f) return 1.0f;
    const float x2 = x * x;
    return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

}  // namespace

SoftLimiter::SoftLimiter(int channels_, int sampleRate, float releaseSeconds)
    : channels(std::max(1, channels_)),
      releaseFactor(std::exp(-1.0f / std::max(1.0f, releaseSeconds * static_cast<float>(sampleRate)))) {}

float SoftLimiter::Curve(float peak) {
    if (peak <= kKnee) return peak;
    constexpr float kRange = kCeiling - kKnee;
    return kKnee + kRange * SoftSaturate((peak - kKnee) / kRange);
}

void SoftLimiter::Process(std::span<std::int16_t> interleaved) {
    constexpr float kScale = 1.0f / 32768.0f;
    const auto step = static_cast<std::size_t>(channels);
    for (std::size_t frame = 0; frame + step <= interleaved.size(); frame += step) {
        int peak = 0;
        for (std::size_t c = 0; c < step; ++c) peak = std::max(peak, std::abs(static_cast<int>(interleaved[frame + c])));
        envelope = std::max(static_cast<float>(peak) * kScale, envelope * releaseFactor);
        if (envelope <= kKnee) continue;
        // |sample| <= envelope, so every sample of the frame ends at or below Curve(envelope).
        const float gain = Curve(envelope) / envelope;
        for (std::size_t c = 0; c < step; ++c)
            interleaved[frame + c] = static_cast<std::int16_t>(std::lround(static_cast<float>(interleaved[frame + c]) * gain));
    }
}

}  // namespace quillet
