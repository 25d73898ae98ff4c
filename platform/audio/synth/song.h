#pragma once
// A music loop as data: key, tempo, chord progression and tracks of step patterns.
//
// Patterns are space-separated tokens, one per step (`stepsPerBar` steps a bar); a pattern shorter
// than the song repeats. `-` holds the previous note one more step, `.` is a rest, `|` is a bar line
// for the reader and takes no step. Notes by role:
// - Melody: scale degrees 1-7 of the key, `#`/`b` before for sharps and flats, `'` after for each
//   octave up and `,` for each octave down ("5", "#4", "1'", "7,").
// - Bass, Arp: tones of the bar's chord: 1 root, 3 third, 5 fifth, 7 seventh, 9 ninth, 8 the root an
//   octave up, with the same octave marks.
// - Chords: `x` strikes the whole chord.
// - Drum: `x` a hit, `o` a soft hit.
//
// A song is a loop of sections in the order of its form ("A A B A"): section A plays each track's
// pattern over the song's chords, section B (the contrast) each track's bridge pattern over the
// bridge chords. A track without a bridge plays its pattern in both; "." leaves it silent there.
#include "platform/audio/synth/music_theory.h"

#include <string_view>
#include <vector>

namespace quillet::synth {

enum class Role : std::uint8_t { Melody, Bass, Arp, Chords, Drum };

struct Track {
    Role role = Role::Melody;
    std::string_view patch = {};
    std::string_view pattern = {};
    int octave = 0;          // octaves above (+) or below (-) the key's middle octave; Drum: unused
    float gain = 1.0f;
    float pan = 0.0f;        // -1 left ... 1 right
    int stepsPerBar = 8;     // 1, 2, 4, 8 or 16
    float echo = 0.0f;       // share of the track sent to the echo
    std::string_view drumNote = "C2";  // Drum: the pitch of a hit
    std::string_view bridge = {};      // the pattern of section B; empty: `pattern` again
};

struct Song {
    std::string_view name = {};
    std::string_view tonic = {};  // note of degree 1 in the middle octave, e.g. "F4"
    Scale scale = Scale::Major;
    float bpm = 120.0f;
    int bars = 8;            // of 4 beats, in each section
    std::string_view chords = {}; // roman numerals, `chordsPerBar` a bar
    std::string_view form = "A";  // sections A and B, in order
    std::string_view bridgeChords = {};  // the chords of section B; empty: `chords` again
    std::vector<Track> tracks = {};
    int chordsPerBar = 1;
    float swing = 0.0f;      // share of a step that every second step comes late
    float echoBeats = 0.75f;
    float echoFeedback = 0.35f;
};

// Every music loop, by sound name.
const std::vector<Song>& Songs();
const Song* FindSong(std::string_view name);

// Frames of a sixteenth note (the tempo is kept to whole frames), and of one pass of the loop.
std::int64_t TickFrames(const Song& song);
std::size_t SongFrames(const Song& song);
// Bars of one pass: the bars of a section times the sections of the form.
int SongBars(const Song& song);

}  // namespace quillet::synth
