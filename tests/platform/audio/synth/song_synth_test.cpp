#include "platform/audio/synth/song_synth.h"

#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace quillet::synth {
namespace {

// A seamless loop is one whose start is exactly what a continuous performance plays right after its
// end. Rendering the song with its form twice over plays it twice in a row; both halves must be the
// single loop, so the tails that run over the loop's end (and over each section's) are at its
// start. Each track is levelled to its loudness on its own, so the single loop may differ from the
// halves by one gain. Two bars a section keep this quick; the seams are the same at any length.
class SongSeams : public ::testing::TestWithParam<std::string> {};

TEST_P(SongSeams, EveryLoopStartsWithWhatFollowsItsEnd) {
    Log::Init();
    Log::ClearRecent();
    Song once = *FindSong(GetParam());
    once.bars = 2;
    const std::string doubled = std::string(once.form) + " " + std::string(once.form);
    Song twice = once;
    twice.form = doubled;
    const std::vector<std::int16_t> single = RenderSong(once);
    const std::vector<std::int16_t> repeated = RenderSong(twice);
    ASSERT_EQ(single.size(), SongFrames(once) * 2);
    ASSERT_EQ(repeated.size(), 2 * single.size());
    double cross = 0, power = 0;
    for (std::size_t i = 0; i < single.size(); ++i) {
        cross += static_cast<double>(single[i]) * repeated[i];
        power += static_cast<double>(single[i]) * single[i];
    }
    const double gain = cross / power;
    double worst = 0;
    for (std::size_t i = 0; i < single.size(); ++i) {
        worst = std::max(worst, std::abs(repeated[single.size() + i] - repeated[i]) + 0.0);
        worst = std::max(worst, std::abs(repeated[i] - single[i] * gain));
    }
    EXPECT_LE(worst, 3.0);  // rounding only
    EXPECT_EQ(Log::ErrorCount(), 0u);
}

std::vector<std::string> SongNames() {
    std::vector<std::string> names;
    for (const Song& song : Songs()) names.emplace_back(song.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(EverySong, SongSeams, ::testing::ValuesIn(SongNames()),
                         [](const auto& info) { return info.param; });

TEST(SongSynth, MalformedStepsAreLoggedAndSkipped) {
    Log::Init();
    Log::ClearRecent();
    const Song song{.name = "broken", .tonic = "C4", .bpm = 120, .bars = 1, .chords = "I X", .form = "A C",
                    .tracks = {{Role::Melody, "bell", "1 9 q - . 3"}, {Role::Bass, "no_such_patch", "1"}}};
    const std::vector<std::int16_t> pcm = RenderSong(song);
    EXPECT_EQ(pcm.size(), SongFrames(song) * 2);
    EXPECT_TRUE(Log::Contains("bad chord \"X\"", spdlog::level::err));
    EXPECT_TRUE(Log::Contains("bad section \"C\"", spdlog::level::err));
    EXPECT_TRUE(Log::Contains("bad step \"9\"", spdlog::level::err));
    EXPECT_TRUE(Log::Contains("bad step \"q\"", spdlog::level::err));
    EXPECT_TRUE(Log::Contains("unknown patch \"no_such_patch\"", spdlog::level::err));
    // The good notes still sound.
    EXPECT_TRUE(std::any_of(pcm.begin(), pcm.end(), [](std::int16_t s) { return s != 0; }));
}

}  // namespace
}  // namespace quillet::synth
