/*
 * Gathers mono notes into an interleaved mono or stereo buffer and turns the sum into 16-bit PCM.
 * A circular buffer is a loop: whatever runs past its end continues at its start, in Mix as in
 * EchoOf. EchoOf leaves the source untouched and returns only the echoes, which Add can fold back
 * in. Samples are floats that may exceed full scale until ToPcm clamps them.
 */
#include "platform/audio/synth/sample_buffer.h"

#include <algorithm>
#include <cmath>

namespace quillet::synth {

SampleBuffer::SampleBuffer(int channels, std::size_t frames, bool circular_)
    : channelCount(channels), frameCount(frames), circular(circular_),
      data(frames * static_cast<std::size_t>(channels), 0.0f) {}

void SampleBuffer::Mix(std::span<const float> mono, std::int64_t startFrame, float left, float right) {
    if (frameCount == 0) return;
    const auto frames = static_cast<std::int64_t>(frameCount);
    std::size_t consumed = 0;
    std::int64_t at = startFrame;
    if (circular) {
        at %= frames;
        // The remainder keeps the sign of the start: in a loop of 10 frames, -3 stays -3 and
        // becomes 7 here.
        if (at < 0) at += frames;
    } else if (at < 0) {
        // Without a loop, the part of the note that falls before frame 0 is skipped, not shifted.
        consumed = static_cast<std::size_t>(-at);
        at = 0;
    }
    while (consumed < mono.size()) {
        if (at >= frames) {
            if (!circular) return;
            at = 0;
        }
        // Copies up to the end of the note or of the buffer, whichever comes first. In a loop, a
        // long note comes round again and adds onto itself.
        const std::size_t run = std::min(mono.size() - consumed, static_cast<std::size_t>(frames - at));
        const float* in = mono.data() + consumed;
        if (channelCount == 1) {
            float* out = data.data() + at;
            for (std::size_t i = 0; i < run; ++i) out[i] += in[i] * left;
        } else {
            float* out = data.data() + at * 2;
            for (std::size_t i = 0; i < run; ++i) {
                out[2 * i] += in[i] * left;
                out[2 * i + 1] += in[i] * right;
            }
        }
        consumed += run;
        at += static_cast<std::int64_t>(run);
    }
}

void SampleBuffer::Add(const SampleBuffer& other, float gain) {
    // Matches samples by interleaved position, so both buffers need the same channel count.
    // Anything past the shorter one is ignored.
    const std::size_t n = std::min(data.size(), other.data.size());
    for (std::size_t i = 0; i < n; ++i) data[i] += other.data[i] * gain;
}

SampleBuffer SampleBuffer::EchoOf(std::size_t delayFrames, float feedback, int taps) const {
    SampleBuffer wet(channelCount, frameCount, circular);
    if (delayFrames == 0 || frameCount == 0) return wet;
    const auto channels = static_cast<std::size_t>(channelCount);
    float gain = 1.0f;
    for (int tap = 1; tap <= taps; ++tap) {
        // Each tap is taken from the dry signal with a gain of feedback to the power of tap: 0.5,
        // 0.25, 0.125 for a feedback of 0.5.
        gain *= feedback;
        std::size_t shift = delayFrames * static_cast<std::size_t>(tap);
        // With 10 frames and a delay of 4, tap 3 shifts by 12: a loop wraps that to 2, otherwise
        // it ends the taps, as later ones lie further out still.
        if (circular) shift %= frameCount;
        else if (shift >= frameCount) break;
        // Odd taps swap left and right, so stereo echoes bounce between the sides.
        const bool swapSides = channels == 2 && (tap % 2 == 1);
        // Frame f hears frame f - shift: of the loop before it when circular, else nothing before `shift`.
        auto addRun = [&](std::size_t toFrame, std::size_t fromFrame, std::size_t count) {
            float* out = wet.data.data() + toFrame * channels;
            const float* in = data.data() + fromFrame * channels;
            if (!swapSides) {
                for (std::size_t i = 0; i < count * channels; ++i) out[i] += in[i] * gain;
            } else {
                for (std::size_t i = 0; i < count; ++i) {
                    out[2 * i] += in[2 * i + 1] * gain;
                    out[2 * i + 1] += in[2 * i] * gain;
                }
            }
        };
        addRun(shift, 0, frameCount - shift);
        // For a shift of 2 in 10 frames, the run above fills frames 2 to 9 and this one brings the
        // last two round to 0 and 1.
        if (circular) addRun(0, frameCount - shift, shift);
    }
    return wet;
}

void SampleBuffer::RemoveDc() {
    const auto channels = static_cast<std::size_t>(channelCount);
    if (frameCount == 0) return;
    for (std::size_t c = 0; c < channels; ++c) {
        // Summed in double because a float total would lose small samples over a long buffer.
        double sum = 0.0;
        for (std::size_t i = c; i < data.size(); i += channels) sum += data[i];
        const auto mean = static_cast<float>(sum / static_cast<double>(frameCount));
        for (std::size_t i = c; i < data.size(); i += channels) data[i] -= mean;
    }
}

// The offset keeps the value positive, so the cast's truncation rounds to nearest. Silence gives
// 32768.5, cut to 32768, hence 0; full scale gives 32767 or -32767.
std::vector<std::int16_t> SampleBuffer::ToPcm(float gain) const {
    std::vector<std::int16_t> pcm(data.size(), 0);
    for (std::size_t i = 0; i < data.size(); ++i)
        // Rounds to nearest through an offset, which is much cheaper than lround per sample.
        pcm[i] = static_cast<std::int16_t>(
            static_cast<int>(std::clamp(data[i] * gain, -1.0f, 1.0f) * 32767.0f + 32768.5f) - 32768);
    return pcm;
}

}  // namespace quillet::synth
