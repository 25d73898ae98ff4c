/*
 * Checks the conversion of a clip to interleaved stereo at a playback rate. Short ramps make the
 * expected samples easy to work out by hand, both for plain copying and for interpolation between
 * frames.
 */
#include "platform/audio/pcm_convert.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(PcmConvert, MonoBecomesTheSameSignalOnBothSides) {
    const AudioClip clip("ramp", 1, {0, 100, 200, 300});
    EXPECT_EQ(ToStereoAtRate(clip, 1.0f), (std::vector<std::int16_t>{0, 0, 100, 100, 200, 200, 300, 300}));
}

TEST(PcmConvert, StereoKeepsItsSides) {
    const AudioClip clip("sides", 2, {1, -1, 2, -2, 3, -3});
    EXPECT_EQ(ToStereoAtRate(clip, 1.0f), (std::vector<std::int16_t>{1, -1, 2, -2, 3, -3}));
}

TEST(PcmConvert, RateChangesLengthAndInterpolates) {
    struct Case {
        float rate;
        std::vector<std::int16_t> left;  // expected left channel
    };
    const AudioClip clip("ramp", 1, {0, 100, 200, 300, 400, 500, 600, 700});
    // Output frame i is read at position i * rate. At 1.5 the 8 frames give 8 / 1.5 = 5.33, cut to
    // 5, and position 1.5 lies midway between 100 and 200, so 150. At 0.5 the last position is
    // 7.5, midway between 700 and the first sample, 0.
    const Case cases[] = {
        {2.0f, {0, 200, 400, 600}},
        {0.5f, {0, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 350}},  // last wraps to the start
        {1.5f, {0, 150, 300, 450, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        const auto stereo = ToStereoAtRate(clip, c.rate);
        // Stops the case on a wrong length, as the loop below indexes stereo by the expected size.
        ASSERT_EQ(stereo.size(), c.left.size() * 2);
        for (std::size_t i = 0; i < c.left.size(); ++i) {
            EXPECT_EQ(stereo[2 * i], c.left[i]) << "frame " << i;
            EXPECT_EQ(stereo[2 * i + 1], c.left[i]) << "frame " << i;
        }
    }
}

TEST(PcmConvert, EmptyClipGivesNothing) {
    const AudioClip clip("empty", 1, {});
    EXPECT_TRUE(ToStereoAtRate(clip, 1.0f).empty());
}

}  // namespace
}  // namespace quillet
