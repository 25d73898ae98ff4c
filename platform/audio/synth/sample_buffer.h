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

    // Takes each channel's mean away, so the clip carries no offset. A loop stays seamless.
    void RemoveDc();

    // Interleaved.
    std::span<const float> samples() const { return data; }

    // Times `gain`, as 16-bit PCM (interleaved); anything past full scale is held there.
    std::vector<std::int16_t> ToPcm(float gain) const;

private:
    int channelCount;
    std::size_t frameCount;
    bool circular;
    std::vector<float> data;  // interleaved
};

}  // namespace quillet::synth
