#pragma once
// The last stage of the mix, run on the summed output: whatever plays at once, no sample reaches
// the ceiling, which sits below full scale. Below the knee the signal passes untouched; above it
// the gain falls at once so the peak lands on a soft curve that bends from the knee towards the
// ceiling without reaching it, and recovers over the release time.
#include <cstdint>
#include <span>

namespace quillet {

class SoftLimiter {
public:
    static constexpr float kKnee = 0.6f;      // -4.4 dBFS
    static constexpr float kCeiling = 0.88f;  // -1.1 dBFS

    explicit SoftLimiter(int channels = 2, int sampleRate = 44100, float releaseSeconds = 0.08f);

    // Interleaved samples, in place.
    void Process(std::span<std::int16_t> interleaved);

    // The output peak for an input peak (both in 0..1 of full scale): the identity up to the knee.
    static float Curve(float peak);

private:
    int channels;
    float releaseFactor;
    float envelope = 0.0f;  // the peak the gain is set for, falling back after a loud stretch
};

}  // namespace quillet
