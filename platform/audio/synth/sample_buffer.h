#pragma once
// A float mixing buffer for one clip. A circular buffer wraps whatever runs past its end back to
// the start, so a loop rendered into it joins end to start exactly as a repeated performance would.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quillet::synth {

class SampleBuffer {
public:
    SampleBuffer(int channels, std::size_t frames, bool circular);
    // A buffer of `frames` whose silence is laid down run by run (Silence) before anything else
    // uses it, so setting up a long one costs no more at a time than a run.
    static SampleBuffer Unsilenced(int channels, std::size_t frames, bool circular);
    // Silences up to `count` more frames; true once the whole buffer is silent and ready.
    bool Silence(std::size_t count);

    int channels() const { return channelCount; }
    std::size_t frames() const { return frameCount; }

    // Adds a mono signal starting at `startFrame`, with a gain per side (mono buffers use `left`).
    // Samples past the end wrap to the start (circular) or are dropped.
    void Mix(std::span<const float> mono, std::int64_t startFrame, float left, float right);

    // Adds every sample of `other` (same size and channels) times `gain`.
    void Add(const SampleBuffer& other, float gain);

    // The echo of this buffer alone (no dry signal): `taps` repeats `delayFrames` apart, each
    // `feedback` times the last; stereo buffers alternate the repeats between the sides.
    SampleBuffer EchoOf(std::size_t delayFrames, float feedback, int taps) const;
    // Adds the echo of `dry` (same size and channels) to `count` frames from `firstFrame` only. Over
    // every run of the buffer it adds exactly what Add(dry.EchoOf(...), 1) adds.
    void AddEchoOf(const SampleBuffer& dry, std::size_t delayFrames, float feedback, int taps, std::size_t firstFrame,
                   std::size_t count);

    // Takes each channel's mean away, so the clip carries no offset. A loop stays seamless.
    void RemoveDc();
    // The same in runs: the sums of each channel's samples over the run added to `sums` (one per
    // channel), then, once every run is summed, each channel's mean taken off run by run.
    void AddChannelSums(std::size_t firstFrame, std::size_t count, std::span<double> sums) const;
    void Subtract(std::size_t firstFrame, std::size_t count, std::span<const float> perChannel);

    // Interleaved.
    std::span<const float> samples() const { return data; }

    // Times `gain`, as 16-bit PCM (interleaved); anything past full scale is held there.
    std::vector<std::int16_t> ToPcm(float gain) const;
    // The same for `count` frames from `firstFrame`, into `out` (`count` times the channels long).
    void ToPcm(float gain, std::size_t firstFrame, std::size_t count, std::span<std::int16_t> out) const;

private:
    int channelCount;
    std::size_t frameCount;
    bool circular;
    std::vector<float> data;  // interleaved
};

}  // namespace quillet::synth
