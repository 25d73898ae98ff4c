#pragma once
// Keys, scales and chords for the song tables: scale degrees to MIDI notes, roman-numeral chords.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quillet::synth {

enum class Scale : std::uint8_t { Major, Minor, Dorian, Mixolydian };

struct Key {
    int tonic = 60;  // MIDI note of degree 1 in the song's middle octave
    Scale scale = Scale::Major;

    // MIDI note of a 0-based scale step (7 = the octave above; negative steps go below).
    int StepNote(int step) const;
};

// MIDI number of a note name such as "C4" (60), "F#5" or "Bb3"; nullopt when malformed.
std::optional<int> NoteNumber(std::string_view name);

// A chord built on a degree of the key: stacked thirds of the scale.
struct Chord {
    int rootStep = 0;   // 0-based scale step of the root
    int toneCount = 3;  // 3 = triad, 4 = seventh chord
    bool addNine = false;

    // MIDI note of chord tone `tone` (0 root, 1 third, 2 fifth, 3 seventh), octave-shifted by `octave`.
    int ToneNote(const Key& key, int tone, int octave = 0) const;
};

// Parses a roman numeral with optional suffixes: "I", "vi", "IV7", "ii9". Case is for the reader:
// the chord's quality follows the scale. nullopt when malformed.
std::optional<Chord> ParseChord(std::string_view token);

}  // namespace quillet::synth
