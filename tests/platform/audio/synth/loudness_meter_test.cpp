#include "platform/audio/synth/loudness_meter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace quillet {
namespace {

// A stretch of a sine in both channels of a stereo signal; level in dBFS of its peak.
struct Stretch {
    double hz;
    double dbfs;  // below -150: silence
    double seconds;
};

std::vector<float> Stereo(std::initializer_list<Stretch> stretches) {
    std::vector<float> out;
    std::size_t n = 0;
    for (const Stretch& s : stretches) {
        const double amplitude = s.dbfs < -150 ? 0.0 : std::pow(10.0, s.dbfs / 20.0);
        const auto frames = static_cast<std::size_t>(s.seconds * 44100);
        for (std::size_t i = 0; i < frames; ++i, ++n) {
            const auto v = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * s.hz * static_cast<double>(n) / 44100));
            out.push_back(v);
            out.push_back(v);
        }
    }
    return out;
}

TEST(LoudnessMeter, IntegratedLoudnessWeightsAndGatesAsTheStandardDoes) {
    struct Case {
        const char* what;
        std::vector<float> signal;
        double expected;
    };
    const Case cases[] = {
        // The reference: a 1 kHz sine at -23 dBFS in both channels reads -23 LUFS.
        {"reference tone", Stereo({{1000, -23, 4}}), -23.0},
        {"reference tone at -33", Stereo({{1000, -33, 4}}), -33.0},
        // Silence falls under the absolute gate and does not lower the reading (but for the few
        // blocks that straddle the change).
        {"tone then silence", Stereo({{1000, -20, 10}, {0, -200, 10}}), -20.0},
        // A stretch 26 dB down falls under the relative gate (10 LU below the mean of the blocks).
        {"tone then a much quieter tone", Stereo({{1000, -20, 10}, {1000, -46, 10}}), -20.0},
        // Two stretches 6 dB apart both count: the mean of their powers.
        {"two levels", Stereo({{1000, -20, 10}, {1000, -26, 10}}), -20.0 + 10 * std::log10((1 + 0.2512) / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoudnessMeter meter(2);
        meter.Add(c.signal);
        EXPECT_NEAR(meter.Integrated(), c.expected, 0.1);
    }
}

TEST(LoudnessMeter, RumbleCountsForLittleAndSilenceForNothing) {
    LoudnessMeter reference(2), rumble(2), silence(2);
    reference.Add(Stereo({{1000, -20, 2}}));
    rumble.Add(Stereo({{20, -20, 2}}));
    silence.Add(Stereo({{0, -200, 2}}));
    EXPECT_LT(rumble.Integrated(), reference.Integrated() - 10.0);
    EXPECT_EQ(silence.Integrated(), LoudnessMeter::kSilence);
    EXPECT_EQ(silence.MaxMomentary(), LoudnessMeter::kSilence);
}

TEST(LoudnessMeter, AShortClipIsMeasuredAsIfSilenceFollowedIt) {
    // 200 ms of tone fills half of a 400 ms block: 3 LU below the tone's own level. The 16-bit
    // path reads the same as the float one.
    const std::vector<float> burst = Stereo({{1000, -20, 0.2}});
    std::vector<std::int16_t> pcm;
    for (float s : burst) pcm.push_back(static_cast<std::int16_t>(std::lround(s * 32768)));
    LoudnessMeter floats(2), ints(2);
    floats.Add(burst);
    ints.Add(pcm);
    EXPECT_NEAR(floats.MaxMomentary(), -23.0, 0.2);
    EXPECT_NEAR(ints.MaxMomentary(), floats.MaxMomentary(), 0.01);
    // A short-term window is 3 s long.
    EXPECT_NEAR(floats.MaxShortTerm(), -20.0 + 10 * std::log10(0.2 / 3.0), 0.2);
}

}  // namespace
}  // namespace quillet
