#include "platform/audio/soft_limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace quillet {
namespace {

// A stereo square wave (the worst case for a peak limiter: every sample at the peak).
std::vector<std::int16_t> Square(int amplitude, std::size_t frames) {
    std::vector<std::int16_t> out;
    for (std::size_t i = 0; i < frames; ++i) {
        const auto s = static_cast<std::int16_t>((i / 50) % 2 ? -amplitude : amplitude);
        out.push_back(s);
        out.push_back(s);
    }
    return out;
}

int Peak(const std::vector<std::int16_t>& samples, std::size_t from = 0) {
    int peak = 0;
    for (std::size_t i = from; i < samples.size(); ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
}

TEST(SoftLimiter, QuietSignalsPassUntouchedAndLoudOnesStayUnderTheCeiling) {
    const int ceiling = static_cast<int>(SoftLimiter::kCeiling * 32768);
    const int knee = static_cast<int>(SoftLimiter::kKnee * 32768);
    struct Case {
        int amplitude;
        bool untouched;
    };
    for (const Case c : {Case{3000, true}, Case{knee - 10, true}, Case{knee + 2000, false}, Case{30000, false},
                         Case{32767, false}}) {
        SCOPED_TRACE(c.amplitude);
        SoftLimiter limiter;
        const std::vector<std::int16_t> in = Square(c.amplitude, 4410);
        std::vector<std::int16_t> out = in;
        limiter.Process(out);
        if (c.untouched) {
            EXPECT_EQ(out, in);
        } else {
            EXPECT_LE(Peak(out), ceiling + 1);
        }
        EXPECT_GE(Peak(out), std::min(c.amplitude, knee) - 1);  // never pushed below the knee
    }
}

TEST(SoftLimiter, TheCurveRisesSmoothlyFromTheKneeTowardsTheCeiling) {
    float previous = 0.0f;
    for (float peak = 0.0f; peak <= 4.0f; peak += 0.01f) {
        const float out = SoftLimiter::Curve(peak);
        EXPECT_GE(out, previous);
        EXPECT_LE(out, SoftLimiter::kCeiling);
        if (peak <= SoftLimiter::kKnee) {
            EXPECT_FLOAT_EQ(out, peak);
        }
        previous = out;
    }
    // No corner at the knee: just above it the curve still follows the input closely.
    EXPECT_NEAR(SoftLimiter::Curve(SoftLimiter::kKnee + 0.01f), SoftLimiter::kKnee + 0.01f, 0.001f);
}

TEST(SoftLimiter, TheGainRecoversAfterALoudStretch) {
    SoftLimiter limiter;
    std::vector<std::int16_t> loud = Square(32000, 4410);
    limiter.Process(loud);
    // 0.5 s after the burst ends, a signal below the knee is back at its own level.
    std::vector<std::int16_t> after = Square(12000, 22050);
    limiter.Process(after);
    EXPECT_EQ(Peak(after, after.size() - 2000), 12000);
}

}  // namespace
}  // namespace quillet
