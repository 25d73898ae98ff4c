#include "platform/audio/synth/sample_buffer.h"

#include <gtest/gtest.h>

namespace quillet::synth {
namespace {

std::vector<std::int16_t> Pcm(const SampleBuffer& buffer, float gain = 1.0f) { return buffer.ToPcm(gain); }

TEST(SampleBuffer, ACircularBufferWrapsWhatRunsPastItsEndToTheStart) {
    struct Case {
        bool circular;
        std::int64_t start;
        std::vector<std::int16_t> expected;
    };
    const std::vector<float> signal{1.0f, 0.5f, 0.25f};
    const Case cases[] = {
        {true, 3, {16384, 8192, 0, 32767}},   // the tail continues at the start
        {false, 3, {0, 0, 0, 32767}},         // the tail is dropped
        {true, -1, {16384, 8192, 0, 32767}},  // a note starting before the loop ends in it
        {false, -1, {16384, 8192, 0, 0}},      // the head is dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "circular " << c.circular << " start " << c.start);
        SampleBuffer buffer(1, 4, c.circular);
        buffer.Mix(signal, c.start, 1.0f, 1.0f);
        EXPECT_EQ(Pcm(buffer), c.expected);
    }
}

TEST(SampleBuffer, StereoMixUsesAGainPerSideAndEchoesAlternateSides) {
    SampleBuffer buffer(2, 4, true);
    buffer.Mix(std::vector<float>{1.0f}, 0, 1.0f, 0.5f);
    EXPECT_EQ(Pcm(buffer), (std::vector<std::int16_t>{32767, 16384, 0, 0, 0, 0, 0, 0}));

    // The first repeat comes a frame later on the other side at half, the second a frame after that
    // on the first side at a quarter; the echo holds no dry signal.
    const SampleBuffer echoed = buffer.EchoOf(1, 0.5f, 2);
    EXPECT_EQ(Pcm(echoed, 2.0f), (std::vector<std::int16_t>{0, 0, 16384, 32767, 16384, 8192, 0, 0}));
}

TEST(SampleBuffer, PcmHoldsFullScaleAndRemoveDcTakesEachChannelsOffsetAway) {
    const SampleBuffer silent(1, 8, false);
    EXPECT_EQ(silent.ToPcm(3.0f), std::vector<std::int16_t>(8, 0));

    SampleBuffer loud(1, 2, false);
    loud.Mix(std::vector<float>{4.0f, -2.0f}, 0, 1.0f, 1.0f);
    EXPECT_EQ(loud.ToPcm(1.0f), (std::vector<std::int16_t>{32767, -32767}));

    // Left sits 0.25 up, right 0.125 down.
    SampleBuffer offset(2, 4, true);
    offset.Mix(std::vector<float>{1.0f, 0.0f, 0.0f, 0.0f}, 0, 1.0f, -0.5f);
    offset.RemoveDc();
    EXPECT_EQ(offset.ToPcm(1.0f), (std::vector<std::int16_t>{24575, -12288, -8192, 4096, -8192, 4096, -8192, 4096}));
}

}  // namespace
}  // namespace quillet::synth
