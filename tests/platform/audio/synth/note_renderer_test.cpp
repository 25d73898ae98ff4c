/*
 * Renders single notes into a vector and judges them by measurement: length, silence at the ends,
 * peak level and pitch. Pitch comes from autocorrelation in MeasuredHz, which trusts its caller
 * for a frequency range around the expected note and for enough samples after the starting point.
 * Sustained supplies a patch that holds full level, so the envelope does not fade the part being
 * measured.
 */
#include "platform/audio/synth/note_renderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillet::synth {
namespace {

// Pitch from the strongest self-similarity lag, which harmonics do not fool.
float MeasuredHz(const std::vector<float>& samples, std::size_t from, float lowHz, float highHz) {
    const auto minLag = static_cast<std::size_t>(kSampleRate / highHz);
    const auto maxLag = static_cast<std::size_t>(kSampleRate / lowHz);
    const std::size_t span = 4096;
    std::size_t bestLag = minLag;
    double best = -1e30;
    // A lag of two periods matches as well as one, so the range must leave out the octave below.
    // The sum reads up to from + span + maxLag, and the samples must reach that far.
    for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
        double sum = 0;
        for (std::size_t i = from; i < from + span; ++i) sum += static_cast<double>(samples[i]) * samples[i + lag];
        if (sum > best) {
            best = sum;
            bestLag = lag;
        }
    }
    return static_cast<float>(kSampleRate) / static_cast<float>(bestLag);
}

Patch Sustained(Model model) {
    Patch patch{.name = "test", .model = model, .env = {0.01f, 0.5f, 1.0f, 0.1f}};
    patch.wave = Wave::Triangle;
    return patch;
}

TEST(NoteRenderer, NotesSoundAtTheirPitch) {
    struct Case {
        Model model;
        float midi;
    };
    const Case cases[] = {{Model::Fm, 69}, {Model::Fm, 57}, {Model::Analog, 69}, {Model::Analog, 64}, {Model::Pluck, 57}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << static_cast<int>(c.model) << " midi " << c.midi);
        const Patch patch = Sustained(c.model);
        std::vector<float> samples;
        RenderNote(patch, Note{.midi = c.midi, .seconds = 0.5f}, samples);
        const float expected = MidiToHz(c.midi);
        // Lags are whole samples, so the reading is a little coarse; 1.5% is still about a quarter
        // of a semitone.
        EXPECT_NEAR(MeasuredHz(samples, 2000, expected / 1.5f, expected * 1.5f), expected, expected * 0.015f);
    }
}

TEST(NoteRenderer, ANoteLastsItsHoldPlusReleaseAndStartsAndEndsSilent) {
    for (Model model : {Model::Fm, Model::Analog, Model::Pluck, Model::Noise}) {
        SCOPED_TRACE(static_cast<int>(model));
        const Patch patch = Sustained(model);
        std::vector<float> samples;
        RenderNote(patch, Note{.midi = 60, .seconds = 0.25f}, samples);
        // Hold and release are cut to whole samples separately, then added; cutting their sum once
        // could give one sample more.
        ASSERT_EQ(samples.size(), static_cast<std::size_t>(0.25f * kSampleRate) + static_cast<std::size_t>(0.1f * kSampleRate));
        EXPECT_EQ(samples.front(), 0.0f);
        EXPECT_NEAR(samples.back(), 0.0f, 1e-3f);
        float peak = 0;
        for (float s : samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.2f);
    }
}

TEST(NoteRenderer, AGlideEndsItsSemitonesAway) {
    Patch patch = Sustained(Model::Fm);
    // The measurement below starts where the hold ends, so the release must cover 4096 samples
    // plus the largest lag.
    patch.env.release = 0.3f;
    std::vector<float> samples;
    RenderNote(patch, Note{.midi = 60, .seconds = 0.5f, .glide = 12}, samples);
    // Measured in the release, after the held half second.
    const float end = MeasuredHz(samples, kSampleRate / 2, 300, 800);
    EXPECT_NEAR(end, MidiToHz(72), MidiToHz(72) * 0.03f);
}

}  // namespace
}  // namespace quillet::synth
