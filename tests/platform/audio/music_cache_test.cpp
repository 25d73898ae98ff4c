/*
 * Checks that rendered music kept on disk is read back only if it is intact and fits the song it
 * is wanted for. The tests go from the byte format (encode and decode in memory), through storing
 * and loading files, to AudioClips filling the cache while it loads a track. The last one checks
 * the recipe keys that tie an entry to its song. A MusicCacheShape of key, channels and frames
 * goes with each entry, and a mismatch reads as nothing rather than as an error.
 */
#include "platform/audio/music_cache.h"

#include "platform/audio/audio_clips.h"
#include "platform/audio/synth/song_synth.h"
#include "platform/system/file_replacement.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <set>

namespace quillet {
namespace {

// The process id keeps runs side by side apart, and the name keeps tests apart. The folder is
// removed but not created, so storing has to create it.
std::filesystem::path FreshDir(const char* name) {
    const auto dir = std::filesystem::temp_directory_path() / ("quillet-music-" + std::to_string(::getpid()) + name);
    std::filesystem::remove_all(dir);
    return dir;
}

// Six samples, to match the 2 channels of 3 frames in kShape, with both ends of the 16-bit range
// among them.
const std::vector<std::int16_t> kSamples{1, -2, 300, -32768, 32767, 0};
const MusicCacheShape kShape{0x1234ABCDull, 2, 3};

TEST(MusicCache, AnEntryReadsBackOnlyWhenWholeAndMadeFromTheSameRecipe) {
    const std::vector<std::byte> good = EncodeMusicCacheEntry(kShape, kSamples);
    EXPECT_EQ(DecodeMusicCacheEntry(good, kShape), kSamples);

    // Each call starts from a fresh copy of the good entry, so a case holds just one kind of
    // damage.
    auto changed = [&](auto change) {
        std::vector<std::byte> bytes = good;
        change(bytes);
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<std::byte> bytes;
        MusicCacheShape expected;
    };
    // The flipped sample leaves the length right, so the contents must be checked too. One channel
    // of 6 frames has as many samples as two of 3, so comparing totals would not be enough.
    const Case cases[] = {
        {"a sample flipped", changed([](auto& b) { b.back() ^= std::byte{1}; }), kShape},
        {"cut short", changed([](auto& b) { b.resize(b.size() - 2); }), kShape},
        {"one byte", changed([](auto& b) { b.resize(1); }), kShape},
        {"empty", {}, kShape},
        {"a byte too many", changed([](auto& b) { b.push_back(std::byte{0}); }), kShape},
        {"not our file", changed([](auto& b) { b[0] = std::byte{'X'}; }), kShape},
        {"another recipe", good, {kShape.key + 1, 2, 3}},
        {"another length", good, {kShape.key, 2, 4}},
        {"another channel count", good, {kShape.key, 1, 6}},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeMusicCacheEntry(c.bytes, c.expected), std::nullopt) << c.what;
}

TEST(MusicCache, AStoredTrackIsReadBackAndADamagedOneIsMadeAgain) {
    const auto dir = FreshDir("-store");
    std::string error;
    EXPECT_EQ(LoadCachedMusic(dir, "track", kShape), std::nullopt);  // nothing kept yet
    ASSERT_TRUE(StoreCachedMusic(dir, "track", kShape, kSamples, error));
    EXPECT_EQ(LoadCachedMusic(dir, "track", kShape), kSamples);
    // Only the finished file is left: the temporary one was renamed over it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);

    // Cut short on disk, the entry must read as absent, which lets the caller make the track
    // again.
    std::filesystem::resize_file(dir / "track.pcm", 20);
    EXPECT_EQ(LoadCachedMusic(dir, "track", kShape), std::nullopt);
    ASSERT_TRUE(StoreCachedMusic(dir, "track", kShape, kSamples, error));  // made again over it
    EXPECT_EQ(LoadCachedMusic(dir, "track", kShape), kSamples);

    // A folder that cannot be made: the reason, and the game goes on.
    EXPECT_FALSE(StoreCachedMusic(dir / "track.pcm" / "below", "track", kShape, kSamples, error));
    EXPECT_NE(error.find("track.pcm"), std::string::npos);

    // A full disk while a newer track is written keeps the old entry readable and leaves no temporary.
    ReplacementFault::Set(ReplacementStep::Write, ENOSPC);
    // Has the six samples that kShape asks for, so it would read back as valid if it had wrongly
    // replaced the old entry.
    const std::vector<std::int16_t> newer{7, 7, 7, 7, 7, 7};
    EXPECT_FALSE(StoreCachedMusic(dir, "track", kShape, newer, error));
    // The fault is static state and would also hit later writes, so it is cleared as soon as the
    // failing store is done.
    ReplacementFault::Clear();
    EXPECT_NE(error.find("No space left"), std::string::npos) << error;
    EXPECT_EQ(LoadCachedMusic(dir, "track", kShape), kSamples);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
    std::filesystem::remove_all(dir);
}

// Makes the home track with the cache in `dir` and reads the kept file back.
bool KeptTrackIsTheMadeOne(const std::filesystem::path& dir) {
    // Has to come before Load, so that the track is made with the cache already in place.
    AudioClips::UseMusicCache(dir);
    const auto clip = AudioClips::Load("Sounds/sound_home_bgm");
    const synth::Song& song = *synth::FindSong("sound_home_bgm");
    const auto kept = LoadCachedMusic(dir, "sound_home_bgm", {synth::SongRecipeKey(song), 2, synth::SongFrames(song)});
    // The four-iterator form of std::equal also compares the lengths, so a shorter or longer kept
    // track fails.
    return clip && kept && std::equal(kept->begin(), kept->end(), clip->samples().begin(), clip->samples().end());
}

// In a fresh process: a track already made by another test of this one would not be made again.
TEST(MusicCache, AMadeTrackIsKeptAndReadBackTheSame) {
    // This style runs the test binary anew for the child; a plain fork would inherit clips that
    // earlier tests had already loaded. The child's result comes back as its exit code.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto dir = FreshDir("-clips");
    EXPECT_EXIT(std::exit(KeptTrackIsTheMadeOne(dir) ? 0 : 1), ::testing::ExitedWithCode(0), "");
    std::filesystem::remove_all(dir);
}

TEST(MusicCache, AnotherRecipeOrSynthesiserIsAnotherKey) {
    const synth::Song& song = *synth::FindSong("sound_home_bgm");
    std::set<std::uint64_t> keys{synth::SongRecipeKey(song)};
    synth::Song changed = song;
    changed.bpm += 1;
    keys.insert(synth::SongRecipeKey(changed));
    // Back to the original first, so that the second key differs by the bridge alone.
    changed = song;
    changed.tracks[0].bridge = "1 - - -";
    keys.insert(synth::SongRecipeKey(changed));
    for (const synth::Song& other : synth::Songs()) keys.insert(synth::SongRecipeKey(other));
    // The home track's own key occurs again among Songs(), so the set holds one key per song plus
    // the two changed ones. A field left out of the key, or two songs sharing one, would make it
    // smaller.
    EXPECT_EQ(keys.size(), 2 + synth::Songs().size());
}

}  // namespace
}  // namespace quillet
