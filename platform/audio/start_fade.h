#pragma once
// A short fade at the start of a looping voice. A seamless loop's first sample carries the tail of
// its own end, so starting it cold would step from silence to that level: a click. The fade
// covers the first few milliseconds only; the loop's later passes are left as they are.
#include <cstdint>
#include <span>

namespace quillet {

class StartFade {
public:
    static constexpr int kFrames = 352;  // 8 ms at 44.1 kHz

    void Restart() { done = 0; }
    // The voice's next samples (interleaved stereo), in place.
    void Apply(std::span<std::int16_t> stereo) {
        for (std::size_t i = 0; i + 1 < stereo.size() && done < kFrames; i += 2, ++done) {
            const float gain = static_cast<float>(done) / kFrames;
            stereo[i] = static_cast<std::int16_t>(static_cast<float>(stereo[i]) * gain);
            stereo[i + 1] = static_cast<std::int16_t>(static_cast<float>(stereo[i + 1]) * gain);
        }
    }

private:
    int done = kFrames;  // nothing to fade until restarted
};

}  // namespace quillet
