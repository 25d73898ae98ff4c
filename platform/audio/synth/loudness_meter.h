#pragma once
// Loudness as broadcasters measure it: the signal is K-weighted (a high shelf for the head's effect
// and a high-pass that ignores rumble), its mean square taken over 400 ms blocks overlapping by
// 75 %, in LUFS. Integrated loudness gates the blocks twice: at -70 LUFS absolute, then 10 LU below
// the mean of the blocks that passed. A clip is measured as if silence followed it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quillet {

class LoudnessMeter {
public:
    // Below any real signal: what a measurement of silence reads.
    static constexpr double kSilence = -200.0;

    explicit LoudnessMeter(int channels, int sampleRate = 44100);

    // Interleaved samples, full scale at ±1 (floats) or ±32768 (16-bit).
    void Add(std::span<const float> interleaved);
    void Add(std::span<const std::int16_t> interleaved);

    double Integrated() const;
    // The loudest 400 ms block (momentary loudness) and 3 s window (short-term loudness).
    double MaxMomentary() const;
    double MaxShortTerm() const;

private:
    struct Biquad {
        double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
        double z1 = 0, z2 = 0;
        double Process(double x) {
            const double y = b0 * x + z1;
            z1 = b1 * x - a1 * y + z2;
            z2 = b2 * x - a2 * y;
            return y;
        }
    };

    void AddSample(std::size_t channel, double x);
    // Mean squares of each 100 ms step so far, the unfinished step counted as if silence followed.
    std::vector<double> Steps(std::size_t minimumSteps) const;
    double MaxOverWindow(std::size_t windowSteps) const;

    std::size_t channelCount;
    std::size_t stepFrames;
    std::vector<std::array<Biquad, 2>> filters;  // per channel: shelf, then high-pass
    std::vector<double> finishedSteps;           // summed over channels, divided by stepFrames
    double stepSum = 0.0;
    std::size_t stepFilled = 0;                  // samples (all channels) of the open step
};

}  // namespace quillet
