#include "platform/audio/synth/song_synth.h"

#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quillet::synth {
namespace {

// A seamless loop is one whose start is exactly what a continuous performance plays right after its
// end. Rendering the song with twice the bars plays it twice in a row; both halves must equal the
// single loop, so the tails that run over the loop's end are at its start.
TEST(SongSynth, EveryLoopStartsWithWhatFollowsItsEnd) {
    Log::Init();
    Log::ClearRecent();
    for (const Song& song : Songs()) {
        SCOPED_TRACE(std::string(song.name));
        const std::vector<std::int16_t> once = RenderSong(song);
        Song twice = song;
        twice.bars *= 2;
        const std::vector<std::int16_t> repeated = RenderSong(twice);
        ASSERT_EQ(once.size(), SongFrames(song) * 2);
        ASSERT_EQ(repeated.size(), 2 * once.size());
        int worst = 0;
        for (std::size_t i = 0; i < once.size(); ++i) {
            worst = std::max(worst, std::abs(repeated[i] - once[i]));
            worst = std::max(worst, std::abs(repeated[once.size() + i] - once[i]));
        }
        EXPECT_LE(worst, 2);  // rounding only
    }
    EXPECT_EQ(Log::ErrorCount(), 0u);
}

TEST(SongSynth, MalformedStepsAreLoggedAndSkipped) {
    Log::Init();
    Log::ClearRecent();
    const Song song{.name = "broken", .tonic = "C4", .bpm = 120, .bars = 1, .chords = "I X",
                    .tracks = {{Role::Melody, "bell", "1 9 q - . 3"}, {Role::Bass, "no_such_patch", "1"}}};
    const std::vector<std::int16_t> pcm = RenderSong(song);
    EXPECT_EQ(pcm.size(), SongFrames(song) * 2);
    EXPECT_TRUE(Log::Contains("bad chord \"X\"", spdlog::level::err));
    EXPECT_TRUE(Log::Contains("bad step \"9\"", spdlog::level::err));
    EXPECT_TRUE(Log::Contains("bad step \"q\"", spdlog::level::err));
    EXPECT_TRUE(Log::Contains("unknown patch \"no_such_patch\"", spdlog::level::err));
    // The good notes still sound.
    EXPECT_TRUE(std::any_of(pcm.begin(), pcm.end(), [](std::int16_t s) { return s != 0; }));
}

}  // namespace
}  // namespace quillet::synth
