/*
 * Checks pitch arithmetic at three levels against hand-worked tables: note names to MIDI numbers,
 * scale steps to MIDI numbers under a key, and Roman numerals to chords. A parsed chord holds only
 * positions relative to a scale, so its notes appear once ToneNote is given a Key. Unreadable
 * names and numerals must come back empty, not as some default note or chord.
 */
#include "platform/audio/synth/music_theory.h"

#include <gtest/gtest.h>

namespace quillet::synth {
namespace {

TEST(MusicTheory, NoteNamesGiveMidiNumbers) {
    struct Case {
        std::string_view name;
        std::optional<int> midi;
    };
    // Octave n starts at 12 * (n + 1), so C-1 is 0 and B9 is 120 + 11 = 131. That is above MIDI's
    // 127 and is still accepted.
    const Case cases[] = {
        {"C4", 60}, {"A4", 69}, {"F#5", 78}, {"Bb3", 58}, {"Eb4", 63}, {"C-1", 0}, {"B9", 131},
        {"H4", std::nullopt}, {"C", std::nullopt}, {"C#", std::nullopt}, {"C44", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NoteNumber(c.name), c.midi) << c.name;
}

TEST(MusicTheory, ScaleStepsWalkTheModeAcrossOctaves) {
    struct Case {
        Scale scale;
        int step;
        int midi;
    };
    // Negative steps need a floored split into octave and degree: step -8 is degree 6 two octaves
    // down, 71 - 24 = 47.
    const Case cases[] = {
        {Scale::Major, 0, 60}, {Scale::Major, 2, 64}, {Scale::Major, 6, 71}, {Scale::Major, 7, 72},
        {Scale::Major, -1, 59}, {Scale::Major, -7, 48}, {Scale::Major, -8, 47},
        {Scale::Minor, 2, 63}, {Scale::Minor, 5, 68}, {Scale::Dorian, 5, 69}, {Scale::Mixolydian, 6, 70},
    };
    for (const Case& c : cases) {
        const Key key{60, c.scale};
        EXPECT_EQ(key.StepNote(c.step), c.midi) << "scale " << static_cast<int>(c.scale) << " step " << c.step;
    }
}

TEST(MusicTheory, RomanNumeralsBuildDiatonicChords) {
    const Key cMajor{60, Scale::Major};
    const auto vi = ParseChord("vi");
    ASSERT_TRUE(vi);
    EXPECT_EQ(vi->ToneNote(cMajor, 0), 69);  // A
    EXPECT_EQ(vi->ToneNote(cMajor, 1), 72);  // C: the scale makes it minor
    EXPECT_EQ(vi->ToneNote(cMajor, 2), 76);  // E

    const auto dominant = ParseChord("V7");
    ASSERT_TRUE(dominant);
    EXPECT_EQ(dominant->toneCount, 4);
    EXPECT_EQ(dominant->ToneNote(cMajor, 3), 77);  // F, the dominant seventh
    // The third argument shifts by octaves: the root G is 67, and 67 - 12 = 55.
    EXPECT_EQ(dominant->ToneNote(cMajor, 0, -1), 55);

    const auto nine = ParseChord("ii9");
    ASSERT_TRUE(nine);
    EXPECT_TRUE(nine->addNine);
    EXPECT_EQ(nine->rootStep, 1);
    EXPECT_EQ(ParseChord("IV")->rootStep, 3);
    EXPECT_EQ(ParseChord("vii")->rootStep, 6);

    for (std::string_view bad : {"X", "", "I7x", "viii", "7"}) EXPECT_FALSE(ParseChord(bad)) << bad;
}

}  // namespace
}  // namespace quillet::synth
