// A track made a piece at a time is the track made in one go, sample for sample, and both are the
// samples the game has always made: music kept in the cache by an earlier version stays valid.
#include "platform/audio/synth/song_rendering.h"
#include "platform/audio/synth/song_synth.h"
#include "platform/engine/fnv1a.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string_view>

namespace quillet::synth {
namespace {

std::uint64_t Fingerprint(const std::vector<std::int16_t>& pcm) {
    Fnv1a hash;
    hash.Bytes(std::as_bytes(std::span(pcm)));
    return hash.Value();
}

struct KnownTrack {
    std::string_view name;
    std::uint64_t fingerprint;  // of the samples this synthesiser version makes
};

class SongSlices : public ::testing::TestWithParam<KnownTrack> {};

TEST_P(SongSlices, ATrackMadeInTheSmallestSlicesIsTheTrackMadeAtOnce) {
    const Song* song = FindSong(GetParam().name);
    ASSERT_NE(song, nullptr);
    const std::vector<std::int16_t> atOnce = RenderSong(*song);
    EXPECT_EQ(Fingerprint(atOnce), GetParam().fingerprint);

    SongRendering rendering(*song);
    int slices = 0;
    while (!rendering.Advance(std::chrono::nanoseconds(0))) ++slices;
    // Every piece of the work is its own slice: many more than the frames a track takes at 2 ms.
    EXPECT_GT(slices, 1000);
    const std::vector<std::int16_t> sliced = rendering.TakeSamples();
    ASSERT_EQ(sliced.size(), atOnce.size());
    EXPECT_TRUE(sliced == atOnce);
}

INSTANTIATE_TEST_SUITE_P(EverySong, SongSlices,
                         ::testing::Values(
                             KnownTrack{"sound_home_bgm", 0xfd09c3a1f02211fdull},
                             KnownTrack{"sound_play_bgm0", 0xdccf4b00094d98edull},
                             KnownTrack{"sound_play_bgm1", 0x02686f3a305ee60full},
                             KnownTrack{"sound_play_bgm2", 0x2b306ed09d1a9c99ull},
                             KnownTrack{"sound_play_bgm3", 0xa6667c6fba489475ull},
                             KnownTrack{"sound_play_bgm4", 0x243aa23e266338fbull},
                             KnownTrack{"sound_play_bgm5", 0xe485ac8952565fdeull},
                             KnownTrack{"sound_play_bgm6", 0xace77aa267cb7831ull},
                             KnownTrack{"sound_play_bgm7", 0x8a854981992ccfe8ull},
                             KnownTrack{"sound_play_bgm8", 0x3316e2d3b4e033b0ull}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet::synth
