/*
 * Keeps interleaved float samples and does the arithmetic a rendered clip goes through: mixing
 * mono signals in, adding echo, taking off the mean and converting to 16 bits. The whole-buffer
 * forms of echo, offset removal and conversion call the ranged ones, so both give the same
 * samples. A buffer from Unsilenced reports its full frame count while its storage is still short,
 * so Silence has to return true before the other methods use it.
 */
#include "platform/audio/synth/sample_buffer.h"

#include <algorithm>
#include <cmath>

namespace quillet::synth {

SampleBuffer::SampleBuffer(int channels, std::size_t frames, bool circular_)
    : channelCount(channels), frameCount(frames), circular(circular_),
      data(frames * static_cast<std::size_t>(channels), 0.0f) {}

// Builds the buffer with no frames, then sets the real count and reserves room for it. Reserving
// writes no samples; that cost is left to Silence.
SampleBuffer SampleBuffer::Unsilenced(int channels, std::size_t frames, bool circular) {
    SampleBuffer buffer(channels, 0, circular);
    buffer.frameCount = frames;
    buffer.data.reserve(frames * static_cast<std::size_t>(channels));
    return buffer;
}

// Growth stops at the full size. With 10000 stereo frames and a count of 8192, the first call
// reaches 16384 samples and the second 20000, which returns true; later calls change nothing.
bool SampleBuffer::Silence(std::size_t count) {
    const std::size_t whole = frameCount * static_cast<std::size_t>(channelCount);
    // Within the reserved room: growing never moves the samples.
    data.resize(std::min(whole, data.size() + count * static_cast<std::size_t>(channelCount)), 0.0f);
    return data.size() == whole;
}

void SampleBuffer::Mix(std::span<const float> mono, std::int64_t startFrame, float left, float right) {
    // With no frames, the remainder below would divide by zero.
    if (frameCount == 0) return;
    const auto frames = static_cast<std::int64_t>(frameCount);
    std::size_t consumed = 0;
    std::int64_t at = startFrame;
    if (circular) {
        // The remainder keeps the sign of the start: in a loop of 10 frames, -3 stays -3 and
        // becomes frame 7.
        at %= frames;
        if (at < 0) at += frames;
    } else if (at < 0) {
        // A start of -3 skips the first three samples and puts the fourth on frame 0. A signal
        // that ends before frame 0 never enters the loop.
        consumed = static_cast<std::size_t>(-at);
        at = 0;
    }
    while (consumed < mono.size()) {
        if (at >= frames) {
            if (!circular) return;
            at = 0;
        }
        // Takes the longest stretch that needs no wrap, so the inner loops carry no test. In a
        // loop of 10 frames, 5 samples from frame 8 go in as 2, then 3 from frame 0.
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
    const std::size_t n = std::min(data.size(), other.data.size());
    for (std::size_t i = 0; i < n; ++i) data[i] += other.data[i] * gain;
}

SampleBuffer SampleBuffer::EchoOf(std::size_t delayFrames, float feedback, int taps) const {
    SampleBuffer wet(channelCount, frameCount, circular);
    wet.AddEchoOf(*this, delayFrames, feedback, taps, 0, frameCount);
    return wet;
}

void SampleBuffer::AddEchoOf(const SampleBuffer& dry, std::size_t delayFrames, float feedback, int taps,
                             std::size_t firstFrame, std::size_t count) {
    // The indexes below come from this buffer's frame count but read `dry`, so the sizes must
    // match. An empty buffer also leaves here, before the remainder by frameCount.
    if (delayFrames == 0 || firstFrame >= frameCount || dry.data.size() != data.size()) return;
    count = std::min(count, frameCount - firstFrame);
    const auto channels = static_cast<std::size_t>(channelCount);
    // The repeats are summed apart from the buffer, tap by tap, and added once: the order of the
    // additions is that of a whole echo buffer added afterwards.
    std::vector<float> wet(count * channels, 0.0f);
    float gain = 1.0f;
    for (int tap = 1; tap <= taps; ++tap) {
        gain *= feedback;
        std::size_t shift = delayFrames * static_cast<std::size_t>(tap);
        // Delays longer than the loop wrap: 6 frames in a loop of 10 gives shifts 6, 2, 8, 4.
        // Without wrapping the shifts only grow, so the first one past the end finishes the work.
        if (circular) shift %= frameCount;
        else if (shift >= frameCount) break;
        const bool swapSides = channels == 2 && (tap % 2 == 1);
        // Frame f hears frame f - shift: of the loop before it when circular, else nothing before `shift`.
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t frame = firstFrame + i;
            if (frame < shift && !circular) continue;
            // With 10 frames and a shift of 6, frame 8 hears frame 2 and frame 2 hears frame 6.
            // Adding before subtracting keeps the unsigned value from going below zero.
            const std::size_t from = frame >= shift ? frame - shift : frame + frameCount - shift;
            const float* in = dry.data.data() + from * channels;
            float* out = wet.data() + i * channels;
            if (!swapSides) {
                for (std::size_t c = 0; c < channels; ++c) out[c] += in[c] * gain;
            } else {
                out[0] += in[1] * gain;
                out[1] += in[0] * gain;
            }
        }
    }
    float* out = data.data() + firstFrame * channels;
    for (std::size_t i = 0; i < wet.size(); ++i) out[i] += wet[i];
}

void SampleBuffer::RemoveDc() {
    if (frameCount == 0) return;
    std::vector<double> sums(static_cast<std::size_t>(channelCount), 0.0);
    AddChannelSums(0, frameCount, sums);
    std::vector<float> means(sums.size());
    for (std::size_t c = 0; c < sums.size(); ++c) means[c] = static_cast<float>(sums[c] / static_cast<double>(frameCount));
    Subtract(0, frameCount, means);
}

// Adds to what `sums` already holds, so the caller zeroes it before the first run. The count is
// cut to the frames left, so a short last run needs no special care.
void SampleBuffer::AddChannelSums(std::size_t firstFrame, std::size_t count, std::span<double> sums) const {
    const auto channels = static_cast<std::size_t>(channelCount);
    if (firstFrame >= frameCount || sums.size() != channels) return;
    const std::size_t end = (firstFrame + std::min(count, frameCount - firstFrame)) * channels;
    for (std::size_t i = firstFrame * channels; i < end; i += channels)
        for (std::size_t c = 0; c < channels; ++c) sums[c] += data[i + c];
}

// Every run must be given the same values, or the signal would step where two runs meet.
void SampleBuffer::Subtract(std::size_t firstFrame, std::size_t count, std::span<const float> perChannel) {
    const auto channels = static_cast<std::size_t>(channelCount);
    if (firstFrame >= frameCount || perChannel.size() != channels) return;
    const std::size_t end = (firstFrame + std::min(count, frameCount - firstFrame)) * channels;
    for (std::size_t i = firstFrame * channels; i < end; i += channels)
        for (std::size_t c = 0; c < channels; ++c) data[i + c] -= perChannel[c];
}

std::vector<std::int16_t> SampleBuffer::ToPcm(float gain) const {
    std::vector<std::int16_t> pcm(data.size(), 0);
    ToPcm(gain, 0, frameCount, pcm);
    return pcm;
}

void SampleBuffer::ToPcm(float gain, std::size_t firstFrame, std::size_t count, std::span<std::int16_t> out) const {
    const auto channels = static_cast<std::size_t>(channelCount);
    if (firstFrame >= frameCount) return;
    const std::size_t n = std::min(count, frameCount - firstFrame) * channels;
    const float* in = data.data() + firstFrame * channels;
    // The cast to int drops the fraction, so the values are moved above zero first to make it
    // round the same way on both sides: 1 gives 65535.5 and then 32767, -1 gives 1.5 and then
    // -32767, 0 gives 32768.5 and then 0.
    for (std::size_t i = 0; i < std::min(n, out.size()); ++i)
        // Rounds to nearest through an offset, which is much cheaper than lround per sample.
        out[i] = static_cast<std::int16_t>(
            static_cast<int>(std::clamp(in[i] * gain, -1.0f, 1.0f) * 32767.0f + 32768.5f) - 32768);
}

}  // namespace quillet::synth
