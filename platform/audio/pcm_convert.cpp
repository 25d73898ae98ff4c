/*
 * Resamples a clip by linear interpolation and widens mono to stereo, but only when the device
 * cannot take the samples as they are. DeviceSamples() makes that choice and calls
 * ToStereoAtRate() for the conversion.
 */
#include "platform/audio/pcm_convert.h"

#include "platform/audio/audio_backend.h"

#include <cmath>

namespace quillet {

std::vector<std::int16_t> ToStereoAtRate(const AudioClip& clip, float rate) {
    const std::span<const std::int16_t> in = clip.samples();
    const int channels = clip.channels();
    const std::size_t frames = in.size() / static_cast<std::size_t>(channels);  // none in a silent clip
    // Written as a negated test so that a NaN rate is refused along with zero and negative ones.
    if (frames == 0 || !(rate > 0.0f)) return {};
    // 100 frames at rate 2 give 50. The floor of one frame keeps a very short clip at a high rate
    // from vanishing.
    const auto outFrames = std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(frames) / rate));
    std::vector<std::int16_t> out(outFrames * 2);
    auto sampleAt = [&](std::size_t frame, int channel) -> float {
        return in[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channels == 2 ? channel : 0)];
    };
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double position = static_cast<double>(i) * rate;
        // Rounding in the division and the product could land on the end of the clip, so the index
        // is held to the last frame.
        const auto frame = std::min(frames - 1, static_cast<std::size_t>(position));
        const auto next = frame + 1 == frames ? 0 : frame + 1;
        const auto frac = static_cast<float>(position - static_cast<double>(frame));
        for (int ch = 0; ch < 2; ++ch) {
            const float a = sampleAt(frame, ch);
            const float b = sampleAt(next, ch);
            out[i * 2 + static_cast<std::size_t>(ch)] = static_cast<std::int16_t>(std::lround(a + (b - a) * frac));
        }
    }
    return out;
}

// The result points into either the clip or `converted`, so both must outlive it and `converted`
// must stay unchanged while it is in use.
std::span<const std::int16_t> DeviceSamples(const AudioClip& clip, int pitchStep, std::vector<std::int16_t>& converted) {
    std::span<const std::int16_t> samples = clip.samples();
    if (clip.channels() != 2 || pitchStep != 100) {
        converted = ToStereoAtRate(clip, PitchOfStep(pitchStep));
        samples = converted;
    }
    // Drops an unpaired last sample, which would otherwise leave half a stereo frame.
    return samples.first(samples.size() - samples.size() % 2);
}

}  // namespace quillet
