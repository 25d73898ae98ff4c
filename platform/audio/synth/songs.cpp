/*
 * Holds the songs the synthesiser plays, written as short strings of chords and steps rather than
 * as audio. MakeSongs builds the table from literals, and Songs builds it on the first call and
 * keeps it for the life of the process. Each song has a tonic and scale, a tempo, eight chords,
 * eight more for the bridge, and a list of tracks that pair a role and a patch name with a
 * pattern. Drum grooves that several songs use are constants, so a change to one is heard in each
 * song that names it.
 */
#include "platform/audio/synth/song.h"

namespace quillet::synth {
namespace {

using enum Role;

// Shared grooves, 16 steps a bar.
constexpr std::string_view kFourOnFloor = "x . . . x . . . x . . . x . . .";
constexpr std::string_view kBackbeat = ". . . . x . . . . . . . x . . .";
// Hits on steps 2, 6, 10 and 14, halfway between the hits of kFourOnFloor on 0, 4, 8 and 12, so a
// kick and a hat using the two never share a step. Track 7 pairs them this way in its first
// patterns, and together they mark each even step of the bar. Moving a token by one place breaks
// that alternation, and adding or dropping one changes the length of the pattern, so an edit
// should keep sixteen tokens.
constexpr std::string_view kOffbeatHat = ". . x . . . x . . . x . . . x .";
// Marks each even step, with o on steps 0, 4, 8 and 12 and x halfway between them, then adds an x
// on step 15 that leads into the next bar. The shaker tracks of four songs share it, each with its
// own numbers beside it, so one song's shaker can be changed there without touching the groove.
// These constants are views of string literals, which live as long as the program, so a copied
// view stays valid wherever it ends up.
constexpr std::string_view kShaker = "o . x . o . x . o . x . o . x x";

// Song fields are set by name, and C++ wants the names in declaration order, so .swing has to stay
// after .tracks; the songs that leave it out get its default. Track values go by position instead.
// A track that gives the tenth value, its second pattern, must give the nine before it, which is
// why the pitched tracks with a second pattern all carry "C2" in ninth place. A track that stops
// early, like the pad of Track 1 after six values, takes the defaults for the rest. Editing a song
// changes what SongRecipeKey hashes, so it needs no new kSynthesiserVersion.
std::vector<Song> MakeSongs() {
    // Home comes first, so Track n sits at index n, while the names count from 0: Track 4 is
    // sound_play_bgm3 at index 4. A first melody is split into two literals, which C++ joins with
    // nothing between them, so the "|" that closes the first half is what keeps the last token of
    // bar four apart from the first of bar five. In the Home melody this gives eight bars of eight
    // tokens, 64 in all, where its accompaniment writes a single bar. The vector copies the songs
    // out of the braced list, a cost paid once because Songs keeps the result.
    return {
        // Home: warm and unhurried, bells over an electric piano.
        Song{.name = "sound_home_bgm", .tonic = "F4", .scale = Scale::Major, .bpm = 100, .bars = 8,
             .chords = "I vi IV V I vi ii V", .form = "A A B",
             .bridgeChords = "vi IV I V vi IV ii V",
             .tracks = {
                 {Melody, "bell", "5 - 3 - 1 - 3 5 | 6 - - 5 6 - 1' - | 6 - 4 - 1 - 4 6 | 5 - - - 7, - 2 - |"
                                  "5 - 3 - 1 - 3 5 | 1' - 7 6 5 - 6 - | 4 - 2 - 4 5 6 - | 5 - 4 3 2 - - -", 0, 0.9f, 0.1f, 8, 0.3f, "C2",
                  "6 - - - 5 - 4 - | 4 - - - 5 - 6 - | 5 - - - 3 - 1 - | 2 - - - - - . . | 6 - - - 1' - 7 - | 6 - - - 4 - 6 - | 5 - 4 - 2 - 4 - | 5 - - - - - . ."},
                 {Chords, "ep", "x - - x - - x -", 0, 0.55f, -0.2f, 8, 0.0f, "C2",
                  "x - - - - - - -"},
                 {Bass, "pluck_bass", "1 - . 1 5 - 1 -", -2, 0.8f, 0.0f, 8, 0.0f, "C2",
                  "1 - - - 5, - - -"},
                 {Drum, "shaker", kShaker, 0, 0.6f, 0.35f, 16, 0.0f, "C7"},
                 {Drum, "kick", "x . . . . . . . x . . . . . . .", 0, 0.5f, 0.0f, 16, 0.0f, "A1",
                  "x . . . . . . . . . . . . . . ."},
                 {Drum, "rim", kBackbeat, 0, 0.5f, -0.3f, 16, 0.0f, "E5",
                  "."},
             }},
        // Track 1: bright four-on-the-floor with a marimba.
        Song{.name = "sound_play_bgm0", .tonic = "C4", .scale = Scale::Major, .bpm = 120, .bars = 8,
             .chords = "I V vi IV I V IV V", .form = "A A B",
             .bridgeChords = "vi iii IV I vi iii ii V",
             .tracks = {
                 {Melody, "marimba", "1 . 3 . 5 3 5 6 | 5 - 7, . 2 . 5 - | 6 . 1' . 6 5 3 5 | 4 - 6 - 5 - - . |"
                                     "1 . 3 . 5 3 5 6 | 7 - 5 - 2' - 1' 7 | 6 - 4 - 1 - 6, - | 5 - 4 - 2 - 7, -", 1, 0.9f, 0.15f, 8, 0.25f, "C2",
                  "3 - - 2 1 - 7, - | 5 - - 4 3 - - - | 4 - - 5 6 - 1' - | 7 - - - 5 - - . | 3 - - 2 1 - 7, - | 5 - - 4 3 - 2 - | 4 - 3 - 2 - 1 - | 2 - - - 5, - - ."},
                 {Chords, "pad", "x - - - - - - -", 0, 0.6f, -0.1f},
                 {Bass, "fm_bass", "1 - . 1 - . 5 -", -2, 0.7f, 0.0f, 8, 0.0f, "C2",
                  "1 - - - 5 - - -"},
                 {Drum, "kick", kFourOnFloor, 0, 0.6f, 0.0f, 16, 0.0f, "A1",
                  "x . . . . . . . x . . . . . . ."},
                 {Drum, "snare", kBackbeat, 0, 0.45f, 0.0f, 16, 0.0f, "G3",
                  ". . . . . . . . . . . . x . . ."},
                 {Drum, "hat", ". . x . . . x . . . x . . . x o", 0, 0.6f, 0.3f, 16, 0.0f, "C6",
                  "."},
             }},
        // Track 2: gentle harp and kalimba.
        Song{.name = "sound_play_bgm1", .tonic = "G4", .scale = Scale::Major, .bpm = 108, .bars = 8,
             .chords = "I iii vi IV I iii IV V", .form = "A A B",
             .bridgeChords = "IV V iii vi ii V I V",
             .tracks = {
                 {Melody, "harp", "3 - - 2 1 - 5, - | 3 - 5 - 7 - 5 - | 6 - 5 - 3 - 1 - | 4 - 3 - 2 - - . |"
                                  "3 - - 2 1 - 5, - | 5 - 7 - 1' - 7 - | 6 - 5 - 4 - 3 - | 2 - - - 5, - 7, -", 0, 1.0f, -0.1f, 8, 0.25f, "C2",
                  "1' - - 7 6 - 5 - | 5 - - 4 3 - - - | 4 - - 3 2 - 5, - | 6, - - - 7, - - . | 1' - - 7 6 - 5 - | 6 - - 5 4 - 3 - | 2 - 3 - 4 - 5 - | 5 - - - 7, - - ."},
                 {Arp, "kalimba", "1 5 8 5 3 5 8 5", 1, 0.35f, 0.35f, 8, 0.3f, "C2",
                  "1 . 5 . 8 . 5 ."},
                 {Chords, "warm_pad", "x - - - - - - -", 0, 0.5f},
                 {Bass, "sub_bass", "1 - - - 5, - 1 -", -2, 0.7f, 0.0f, 8, 0.0f, "C2",
                  "1 - - - - - - -"},
                 {Drum, "shaker", kShaker, 0, 0.5f, -0.3f, 16, 0.0f, "C7"},
                 {Drum, "kick", "x . . . . . . . x . . x . . . .", 0, 0.45f, 0.0f, 16, 0.0f, "A1",
                  "."},
             }},
        // Track 3: chirpy square lead in mixolydian.
        Song{.name = "sound_play_bgm2", .tonic = "D4", .scale = Scale::Mixolydian, .bpm = 126, .bars = 8,
             .chords = "I vii IV I I vii IV v", .form = "A A B",
             .bridgeChords = "IV I vi v IV I vii v",
             .tracks = {
                 {Melody, "square_lead", "1 - 3 - 5 - 3 1 | 7, - 2 - 4 - 2 7, | 4 - 6 - 1' - 6 4 | 5 - 3 - 1 - - . |"
                                         "1 - 3 - 5 - 6 5 | 4 - 2 - 7, - 2 4 | 6 - 1' - 6 4 6 - | 5 - 7 - 5 - 2 -", 1, 0.8f, 0.0f, 8, 0.3f, "C2",
                  "6 - - - 5 - 4 - | 3 - - - 1 - - - | 6, - - 1 3 - 6 - | 5 - - - - - . . | 6 - - - 1' - 7 - | 6 - - - 5 - 4 - | 2 - - - 4 - 2 - | 7, - - - 5, - - ."},
                 {Chords, "ep", ". . x . . . x .", 0, 0.5f, -0.25f, 8, 0.0f, "C2",
                  "x - - - x - - -"},
                 {Bass, "synth_bass", "1 . 1 8 . 1 5 .", -2, 0.6f, 0.0f, 8, 0.0f, "C2",
                  "1 - - - 1 - 5 -"},
                 {Drum, "kick", "x . . . . . x . x . . . . . . .", 0, 0.6f, 0.0f, 16, 0.0f, "A1",
                  "x . . . . . . . . . . . . . . ."},
                 {Drum, "snare", ". . . . x . . . . . . . x . . o", 0, 0.45f, 0.0f, 16, 0.0f, "G3",
                  "."},
                 {Drum, "hat", "x . x . x . x . x . x . x . x x", 0, 0.45f, 0.3f, 16, 0.0f, "C6",
                  ". . x . . . x . . . x . . . x ."},
             }},
        // Track 4: laid-back flute in A minor, swung.
        Song{.name = "sound_play_bgm3", .tonic = "A3", .scale = Scale::Minor, .bpm = 104, .bars = 8,
             .chords = "i VI III VII i VI iv v", .form = "A A B",
             .bridgeChords = "VI VII i i iv v VI v",
             .tracks = {
                 {Melody, "flute", "5 - - 3 5 - 1' - | 1' - 7 6 - - 5 - | 5 - 3 - 5 - 7 - | 7 - 5 - 4 - 2 - |"
                                   "5 - - 3 5 - 1' - | 3' - 2' 1' - - 6 - | 6 - 4 - 1 - 4 - | 5 - - - 7, - 2 -", 1, 0.9f, 0.1f, 8, 0.3f, "C2",
                  "3 - - - 4 - 5 - | 5 - 4 - 3 - 2 - | 1 - - - 3 - 5 - | 5 - - - - - . . | 6 - - - 5 - 4 - | 4 - 3 - 2 - 1 - | 2 - - - 4 - 6 - | 5 - - - 7, - - ."},
                 {Chords, "ep", "x - - - . . x -", 0, 0.55f, -0.2f, 8, 0.0f, "C2",
                  "x - - - - - - -"},
                 {Bass, "sub_bass", "1 - - - - - 5, -", -1, 0.7f, 0.0f, 8, 0.0f, "C2",
                  "1 - - - - - - -"},
                 {Drum, "hat", kOffbeatHat, 0, 0.4f, 0.3f, 16, 0.0f, "C6",
                  "."},
                 {Drum, "kick", "x . . . . . . . . . x . . . . .", 0, 0.5f, 0.0f, 16, 0.0f, "A1",
                  "x . . . . . . . . . . . . . . ."},
                 {Drum, "rim", kBackbeat, 0, 0.45f, -0.3f, 16, 0.0f, "D5"},
             },
             .swing = 0.15f},
        // Track 5: sparkling bells and pizzicato in E flat.
        Song{.name = "sound_play_bgm4", .tonic = "Eb4", .scale = Scale::Major, .bpm = 116, .bars = 8,
             .chords = "I IV vi V I IV ii7 V", .form = "A A B",
             .bridgeChords = "vi V IV iii ii V vi V",
             .tracks = {
                 {Melody, "bell", "3 - 5 - 3 2 1 - | 1 - 6, - 1 - 4 - | 3 - - 1 3 5 6 - | 5 - - - 2 - 7, - |"
                                  "3 - 5 - 1' - 7 6 | 6 - 4 - 1 - 6, - | 4 - 6 - 1' - 6 - | 7 - 5 - 2 - - .", 1, 0.8f, 0.1f, 8, 0.3f, "C2",
                  "1' - - - 7 - 6 - | 5 - - - 3 - - - | 4 - - - 6 - 1' - | 7 - - - - - . . | 1' - - - 7 - 6 - | 5 - - - 4 - 3 - | 2 - - - 4 - 6 - | 5 - - - 2 - - ."},
                 {Arp, "pizz", "1 3 5 3 8 5 3 5", 0, 0.45f, -0.3f, 8, 0.0f, "C2",
                  "1 - 5 - 8 - 5 -"},
                 {Bass, "fm_bass", "1 - 5 - 8 - 5 -", -2, 0.65f, 0.0f, 8, 0.0f, "C2",
                  "1 - - - 5 - - -"},
                 {Drum, "kick", "x . . . . . . . x . . . . . . .", 0, 0.55f, 0.0f, 16, 0.0f, "A1",
                  "x . . . . . . . . . . . . . . ."},
                 {Drum, "clap", kBackbeat, 0, 0.4f, 0.0f, 16, 0.0f, "C4",
                  "."},
                 {Drum, "hat", "x . o . x . o . x . o . x . o .", 0, 0.4f, 0.3f, 16, 0.0f, "C6",
                  "x . . . x . . . x . . . x . . ."},
             }},
        // Track 6: dorian marimba groove.
        Song{.name = "sound_play_bgm5", .tonic = "E4", .scale = Scale::Dorian, .bpm = 100, .bars = 8,
             .chords = "i IV VII IV i IV v VII", .form = "A A B",
             .bridgeChords = "III VII IV i III VII IV v",
             .tracks = {
                 {Melody, "marimba", "1 . 3 5 . 3 5 7 | 6 - 5 4 . 6 1' - | 7 - 4 2 . 4 7 - | 6 - - 5 6 - - . |"
                                     "1 . 3 5 . 3 5 7 | 1' - 7 6 . 4 6 - | 5 - 7 5 2' - 7 - | 4 - 2 - 7, - - .", 0, 1.0f, 0.1f, 8, 0.25f, "C2",
                  "3 - - - 5 - - - | 4 - - - 2 - - - | 6 - - - 5 - 4 - | 3 - - - - - . . | 3 - - - 5 - 7 - | 1' - - - 7 - 6 - | 4 - - - 6 - 4 - | 5 - - - - - . ."},
                 {Chords, "pad", "x - - - - - - -", 0, 0.55f, -0.1f},
                 {Bass, "synth_bass", "1 . 8 . 1 . 5 .", -2, 0.6f, 0.0f, 8, 0.0f, "C2",
                  "1 - - - 5 - - -"},
                 {Drum, "shaker", kShaker, 0, 0.55f, 0.3f, 16, 0.0f, "C7"},
                 {Drum, "kick", "x . . . . . . x . . x . . . . .", 0, 0.55f, 0.0f, 16, 0.0f, "A1",
                  "x . . . . . . . . . . . . . . ."},
                 {Drum, "rim", kBackbeat, 0, 0.4f, -0.3f, 16, 0.0f, "G5",
                  "."},
             },
             .swing = 0.2f},
        // Track 7: bouncy kalimba with fast arpeggios.
        Song{.name = "sound_play_bgm6", .tonic = "Bb3", .scale = Scale::Major, .bpm = 132, .bars = 8,
             .chords = "I vi ii V I vi IV V", .form = "A A B",
             .bridgeChords = "IV V iii vi IV V I I",
             .tracks = {
                 {Melody, "kalimba", "5 . 5 3 . 1 3 5 | 6 . 6 5 . 3 1 - | 2 . 4 6 . 4 2 4 | 5 - - - 7, - . . |"
                                     "5 . 5 3 . 1 3 5 | 1' . 1' 7 . 6 5 - | 6 - 4 - 5 - 6 - | 5 - 2 - 7, - 2 -", 1, 1.0f, 0.0f, 8, 0.25f, "C2",
                  "4 - - - 6 - - - | 5 - - - 7, - - - | 3 - - - 5 - - - | 6 - - - - - . . | 4 - - - 6 - 1' - | 7 - - - 5 - - - | 1' - - - 7 - 6 - | 5 - - - 3 - - ."},
                 {Arp, "pulse_arp", "1 3 5 8 1 3 5 8 1 3 5 8 1 3 5 8", 0, 0.3f, 0.35f, 16, 0.2f, "C2",
                  "1 . 5 . 8 . 5 . 1 . 5 . 8 . 5 ."},
                 {Bass, "square_bass", "1 . 1 . 5 . 8 .", -2, 0.6f, 0.0f, 8, 0.0f, "C2",
                  "1 - - - 5 - - -"},
                 {Drum, "kick", kFourOnFloor, 0, 0.6f, 0.0f, 16, 0.0f, "A1",
                  "x . . . . . . . x . . . . . . ."},
                 {Drum, "clap", kBackbeat, 0, 0.4f, 0.0f, 16, 0.0f, "C4",
                  "."},
                 {Drum, "hat", kOffbeatHat, 0, 0.45f, -0.3f, 16, 0.0f, "C6"},
             }},
        // Track 8: moody guitar in D minor with glockenspiel echoes.
        Song{.name = "sound_play_bgm7", .tonic = "D4", .scale = Scale::Minor, .bpm = 112, .bars = 8,
             .chords = "i VII VI VII i iv VI v", .form = "A A B",
             .bridgeChords = "III VII VI VII iv i v v",
             .tracks = {
                 {Melody, "guitar", "5 - 1' - 7 - 5 - | 4 - 2 - 7, - 2 - | 3 - 1 - 6, - 1 3 | 2 - - - 7, - . . |"
                                    "5 - 1' - 2' - 1' 7 | 6 - 4 - 1 - 4 - | 3 - 4 - 5 - 6 - | 5 - - - 2 - 7, -", 1, 0.8f, -0.1f, 8, 0.2f, "C2",
                  "3 - - - 5 - - - | 2 - - - 4 - - - | 1 - - - 3 - 6 - | 5 - - - - - . . | 3 - - - 5 - 1' - | 7 - - - 6 - 5 - | 4 - - - 6 - 4 - | 5 - - - 2 - - ."},
                 {Arp, "glock", ". . 5 . . . 3 .", 1, 0.3f, 0.4f, 8, 0.4f, "C2",
                  ". . . . 5 . . ."},
                 {Chords, "pad", "x - - - - - - -", 0, 0.5f},
                 {Bass, "fm_bass", "1 - 1 . 1 - 5 -", -2, 0.65f, 0.0f, 8, 0.0f, "C2",
                  "1 - - - - - 5 -"},
                 {Drum, "kick", "x . . . . . . . x . x . . . . .", 0, 0.45f, 0.0f, 16, 0.0f, "A1",
                  "x . . . . . . . . . . . . . . ."},
                 {Drum, "snare", kBackbeat, 0, 0.4f, 0.0f, 16, 0.0f, "G3",
                  "."},
                 {Drum, "hat", "x . x x x . x . x . x x x . x .", 0, 0.35f, 0.3f, 16, 0.0f, "C6",
                  ". . x . . . x . . . x . . . x ."},
             }},
        // Track 9: quick and cheerful harp in A flat.
        Song{.name = "sound_play_bgm8", .tonic = "Ab4", .scale = Scale::Major, .bpm = 140, .bars = 8,
             .chords = "I V vi iii IV I IV V", .form = "A A B",
             .bridgeChords = "vi IV V I vi IV V V",
             .tracks = {
                 {Melody, "harp", "1 3 5 - 3 5 1' - | 7 - 5 - 2' - 7 5 | 6 - 1' - 3' - 1' 6 | 5 - 3 - 7 - 5 - |"
                                  "4 - 6 - 1' - 6 4 | 3 - 5 - 1' - - . | 6 - 4 - 6 - 1' - | 2' - 7 - 5 - 7 -", 0, 1.0f, 0.1f, 8, 0.2f, "C2",
                  "6 - - - 1' - - - | 7 - - - 5 - - - | 6 - 5 - 4 - 3 - | 2 - - - - - . . | 6 - - - 1' - 3' - | 2' - - - 1' - 7 - | 6 - 5 - 4 - 2 - | 5 - - - 7, - - ."},
                 {Chords, "ep", ". x . x . x . x", 0, 0.45f, -0.2f, 8, 0.0f, "C2",
                  "x - - - - - - -"},
                 {Bass, "synth_bass", "1 . 1 8 1 . 5 8", -2, 0.55f, 0.0f, 8, 0.0f, "C2",
                  "1 - - - 5 - - -"},
                 {Drum, "kick", kFourOnFloor, 0, 0.6f, 0.0f, 16, 0.0f, "A1",
                  "x . . . . . . . . . . . . . . ."},
                 {Drum, "snare", kBackbeat, 0, 0.4f, 0.0f, 16, 0.0f, "G3",
                  ". . . . . . . . . . . . x . . ."},
                 {Drum, "shaker", kShaker, 0, 0.45f, 0.3f, 16, 0.0f, "C7"},
             }},
    };
}

}  // namespace

// The first call builds the table and later calls return the same one. C++ runs the initialiser of
// a local static once even when several threads arrive together: one runs MakeSongs while the
// others wait, so no lock is needed here. If building throws, for example when memory runs out,
// the static stays unset and the next call tries again. MakeSongs must not call Songs, directly or
// through a helper, because entering the initialiser again while it runs is undefined behaviour.
const std::vector<Song>& Songs() {
    // Never destroyed: a track still being made on a worker thread when the process exits reads it.
    static const auto* songs = new std::vector<Song>(MakeSongs());
    // A reference to the shared table, so a caller may keep a pointer or reference to one of its
    // songs for the rest of the process: the vector never grows, and its elements never move. It
    // is const, so several threads can read it at once without a lock. A caller that stores the
    // result in a plain auto variable copies all ten songs; const auto& avoids that.
    return *songs;
}

}  // namespace quillet::synth
