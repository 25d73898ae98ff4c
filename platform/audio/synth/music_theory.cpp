/*
 * Turns note names, roman numerals and scale steps into MIDI note numbers. ParseChord yields a
 * Chord that holds scale steps but no pitches; ToneNote resolves them later through Key::StepNote,
 * so the same chord comes out major or minor according to the key it is given.
 */
#include "platform/audio/synth/music_theory.h"

#include <cctype>
#include <string>

namespace quillet::synth {
namespace {

constexpr std::array<std::array<int, 7>, 4> kScaleSemitones{{
    {0, 2, 4, 5, 7, 9, 11},   // major
    {0, 2, 3, 5, 7, 8, 10},   // natural minor
    {0, 2, 3, 5, 7, 9, 10},   // dorian
    {0, 2, 4, 5, 7, 9, 10},   // mixolydian
}};

// Rounds towards minus infinity where plain division rounds towards zero: -1 over 7 gives -1, not
// 0. StepNote relies on this to keep its degree within 0 to 6 below the tonic. b must be positive.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

int Key::StepNote(int step) const {
    const int octave = FloorDiv(step, 7);
    // In major, step -1 gives octave -1 and degree 6, hence tonic - 12 + 11, a semitone under the
    // tonic.
    const int degree = step - octave * 7;
    return tonic + 12 * octave + kScaleSemitones[static_cast<std::size_t>(scale)][static_cast<std::size_t>(degree)];
}

std::optional<int> NoteNumber(std::string_view name) {
    static constexpr std::array<int, 7> kLetters{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2) return std::nullopt;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kLetters[static_cast<std::size_t>(letter - 'A')];
    std::size_t at = 1;
    if (name[at] == '#') { ++semitone; ++at; }
    else if (name[at] == 'b') { --semitone; ++at; }
    if (at >= name.size()) return std::nullopt;
    bool negative = false;
    if (name[at] == '-') { negative = true; ++at; }
    // Exactly one digit must remain, so two-digit octaves are rejected. "Bb3" ends as 12 * 4 + 10
    // = 58.
    if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) return std::nullopt;
    const int octave = (name[at] - '0') * (negative ? -1 : 1);
    return 12 * (octave + 1) + semitone;
}

int Chord::ToneNote(const Key& key, int tone, int octave) const {
    // Thirds skip every other step: tone 3 on rootStep 4 is step 10, in major 12 + 5 = 17
    // semitones above the tonic.
    const int step = rootStep + 2 * tone;
    return key.StepNote(step) + 12 * octave;
}

std::optional<Chord> ParseChord(std::string_view token) {
    static constexpr std::array<std::string_view, 7> kNumerals{"vii", "iii", "vi", "iv", "ii", "v", "i"};
    static constexpr std::array<int, 7> kSteps{6, 2, 5, 3, 1, 4, 0};
    std::string lowered;
    std::size_t numeralEnd = 0;
    while (numeralEnd < token.size() && std::isalpha(static_cast<unsigned char>(token[numeralEnd]))) ++numeralEnd;
    for (std::size_t i = 0; i < numeralEnd; ++i)
        lowered.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(token[i]))));
    Chord chord;
    bool found = false;
    for (std::size_t i = 0; i < kNumerals.size(); ++i) {
        // The whole run of letters has to match, so "v" cannot be taken for the start of "vi".
        if (lowered == kNumerals[i]) {
            chord.rootStep = kSteps[i];
            found = true;
            break;
        }
    }
    if (!found) return std::nullopt;
    const std::string_view suffix = token.substr(numeralEnd);
    if (suffix == "7") chord.toneCount = 4;
    else if (suffix == "9") chord.addNine = true;
    else if (!suffix.empty()) return std::nullopt;
    return chord;
}

}  // namespace quillet::synth
