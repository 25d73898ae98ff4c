/*
 * Turns a song's text into a flat list of notes with frame positions, pitches and side gains.
 * SongScorer first parses the key, chords and form; ScoreTrack then walks every step of the form
 * to find where each note starts and how long it is held, Emit works out pitch, loudness and
 * timing by role, and Play appends the result. Bad text is logged and then skipped or replaced, so
 * the rest of the song is still scored. The loop length comes from the same tick as the note
 * starts, so the two agree to the frame.
 */
#include "platform/audio/synth/song_score.h"

#include "platform/audio/synth/dsp.h"
#include "platform/audio/synth/patch.h"

#include <spdlog/spdlog.h>

#include <array>
#include <cctype>
#include <cmath>

namespace quillet::synth {
namespace {

// Notes start on a grid of whole frames, a sixteenth note apart, so a loop is a whole number of
// steps long and the same step always lands on the same frame of the loop.
constexpr int kTicksPerBar = 16;

// Bar lines separate like spaces.
bool IsSeparator(char c) { return c == '|' || std::isspace(static_cast<unsigned char>(c)); }

// The tokens are views into `text`, which must outlive them. Separators in a row give no empty
// tokens: "1 - | 5" has three.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsSeparator(text[at])) ++at;
        std::size_t end = at;
        while (end < text.size() && !IsSeparator(text[end])) ++end;
        if (end > at) tokens.push_back(text.substr(at, end - at));
        at = end;
    }
    return tokens;
}

// A note token: optional accidental, a digit, octave marks. Returns the digit and the semitone shift.
struct NoteToken {
    int digit = 0;
    int semitones = 0;
};

// "#4'" gives digit 4 and 13 semitones, "7,," gives 7 and -24. Anything but octave marks after the
// digit is refused, so "10" fails. Digits such as 0 pass here and are turned away by the roles.
std::optional<NoteToken> ParseNoteToken(std::string_view token) {
    NoteToken parsed;
    std::size_t at = 0;
    if (at < token.size() && (token[at] == '#' || token[at] == 'b')) {
        parsed.semitones += token[at] == '#' ? 1 : -1;
        ++at;
    }
    if (at >= token.size() || !std::isdigit(static_cast<unsigned char>(token[at]))) return std::nullopt;
    parsed.digit = token[at++] - '0';
    for (; at < token.size(); ++at) {
        if (token[at] == '\'') parsed.semitones += 12;
        else if (token[at] == ',') parsed.semitones -= 12;
        else return std::nullopt;
    }
    return parsed;
}

// Moves a note by octaves into the twelve semitones from center - 5 to center + 6, so each pitch
// class has one place there. Around 60, 67 becomes 55 and 54 becomes 66.
int Fold(int note, int center) {
    while (note < center - 5) note += 12;
    while (note >= center + 7) note -= 12;
    return note;
}

// The same inputs give the same seed on every run, with unsigned arithmetic that may wrap. The
// result is never 0.
std::uint32_t Hash(std::uint32_t a, std::uint32_t b) {
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u);
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h ? h : 1;
}

// Equal-power pan.
void PanGains(float pan, float& left, float& right) {
    // Pan -1 gives angle 0 and gains 1 and 0; pan 0 gives about 0.707 on both sides. The squares
    // add up to 1 at any position.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * kPi / 4.0f;
    left = std::cos(angle);
    right = std::sin(angle);
}

// Keeps a reference to the song and gives its note list away at the end, so one scorer serves for
// one call of Score while the song is alive.
class SongScorer {
public:
    explicit SongScorer(const Song& s) : song(s), tick(TickFrames(s)) {
        // A tonic that cannot be read falls back to note 60, so the song still has a key.
        key.tonic = NoteNumber(s.tonic).value_or(60);
        key.scale = s.scale;
        if (!NoteNumber(s.tonic)) spdlog::error("Song {}: bad tonic \"{}\"", s.name, s.tonic);
        chords = ParseChords(s.chords);
        bridgeChords = s.bridgeChords.empty() ? chords : ParseChords(s.bridgeChords);
        for (std::string_view letter : Tokens(s.form)) {
            if (letter != "A" && letter != "B") spdlog::error("Song {}: bad section \"{}\"", s.name, letter);
            // A bad letter still counts as a section and plays as A, which keeps the number of
            // sections equal to the one SongBars counts.
            bridgeSections.push_back(letter == "B");
        }
        // An empty form is one section A, matching the minimum of one in SongBars. It also keeps
        // the remainder in IsBridge from dividing by zero.
        if (bridgeSections.empty()) bridgeSections.push_back(false);
    }

    std::vector<ScoredNote> Score() {
        if (song.bars <= 0) return {};
        // The index goes into the note seeds, so reordering tracks changes their small variations
        // in loudness.
        for (std::size_t i = 0; i < song.tracks.size(); ++i) ScoreTrack(song.tracks[i], static_cast<std::uint32_t>(i));
        return std::move(notes);
    }

private:
    void ScoreTrack(const Track& track, std::uint32_t trackIndex) {
        const Patch* patch = FindPatch(track.patch);
        if (!patch) {
            spdlog::error("Song {}: unknown patch \"{}\"", song.name, track.patch);
            return;
        }
        const std::vector<std::string_view> tokens = Tokens(track.pattern);
        if (tokens.empty()) return;
        const std::vector<std::string_view> bridgeTokens = track.bridge.empty() ? tokens : Tokens(track.bridge);
        if (bridgeTokens.empty()) return;
        // Keeps the division into ticks exact: 8 steps a bar are 2 ticks each, while 3 steps would
        // not fit 16.
        if (track.stepsPerBar <= 0 || kTicksPerBar % track.stepsPerBar != 0) {
            spdlog::error("Song {}: {} steps a bar do not divide a bar of {}", song.name, track.stepsPerBar, kTicksPerBar);
            return;
        }
        // With 8 bars of 8 steps a section has 64 steps, and the form "A A B A" has 256.
        const int sectionSteps = song.bars * track.stepsPerBar;
        const int totalSteps = sectionSteps * static_cast<int>(bridgeSections.size());
        const std::int64_t stepFrames = tick * (kTicksPerBar / track.stepsPerBar);
        PanGains(track.pan, left, right);
        // -1 means no note is open.
        int noteStart = -1;
        std::string_view noteToken;
        // Ends the open note, if there is one, just before `endStep`. The seed uses the pattern of
        // the section the note started in, as a hold can run on into the next section.
        auto close = [&](int endStep) {
            if (noteStart >= 0) {
                const std::size_t length = IsBridge(noteStart, sectionSteps) ? bridgeTokens.size() : tokens.size();
                Emit(track, *patch, noteToken, noteStart, endStep - noteStart, stepFrames,
                     NoteSeed(trackIndex, noteStart, sectionSteps, length, track.stepsPerBar));
            }
            noteStart = -1;
        };
        for (int step = 0; step < totalSteps; ++step) {
            const auto& pattern = IsBridge(step, sectionSteps) ? bridgeTokens : tokens;
            // The inner remainder restarts the pattern with each section, even when its length
            // does not divide the section. In "1 - . 5" the first note starts at step 0 and is
            // closed by the rest at step 2, held for two steps; the next starts at step 3.
            const std::string_view token = pattern[static_cast<std::size_t>(step % sectionSteps) % pattern.size()];
            if (token == "-") continue;
            close(step);
            if (token == ".") continue;
            noteStart = step;
            noteToken = token;
        }
        // A note still open ends with the loop and is not held on into the next pass.
        close(totalSteps);
    }

    std::vector<Chord> ParseChords(std::string_view text) const {
        std::vector<Chord> parsed;
        for (std::string_view token : Tokens(text)) {
            if (auto chord = ParseChord(token)) parsed.push_back(*chord);
            else spdlog::error("Song {}: bad chord \"{}\"", song.name, token);
        }
        // The progression must never be empty, since its size is the divisor in ChordAt and
        // NoteSeed.
        if (parsed.empty()) parsed.push_back(Chord{});
        return parsed;
    }

    bool IsBridge(int step, int sectionSteps) const {
        return bridgeSections[static_cast<std::size_t>(step / sectionSteps) % bridgeSections.size()];
    }

    // The chord under a step, from the progression of the step's section.
    const Chord& ChordAt(int step, int stepsPerBar) const {
        const int sectionSteps = song.bars * stepsPerBar;
        const std::vector<Chord>& progression = IsBridge(step, sectionSteps) ? bridgeChords : chords;
        const int inSection = step % sectionSteps;
        // Multiplying before dividing lets chords change inside a bar: with 2 chords and 8 steps a
        // bar, step 12 gives 24 / 8 = 3, the fourth chord. Past its end the progression starts
        // over.
        return progression[static_cast<std::size_t>(inSection * song.chordsPerBar / stepsPerBar) % progression.size()];
    }

    // Depends only on where the note falls in its section's pattern and progression, so a song of
    // twice the form plays the same notes twice over.
    std::uint32_t NoteSeed(std::uint32_t trackIndex, int step, int sectionSteps, std::size_t patternLength,
                           int stepsPerBar) const {
        const int inSection = step % sectionSteps;
        const auto inPattern = static_cast<std::uint32_t>(static_cast<std::size_t>(inSection) % patternLength);
        const bool bridge = IsBridge(step, sectionSteps);
        const std::size_t progression = (bridge ? bridgeChords : chords).size();
        const auto chord = static_cast<std::uint32_t>(static_cast<std::size_t>(inSection * song.chordsPerBar / stepsPerBar) % progression);
        // The position in the pattern fills the low 12 bits, the chord the next 12 and the bridge
        // bit 24, so they stay apart while the first two are below 4096.
        return Hash(trackIndex + 1, inPattern + 4096u * chord + (bridge ? 1u << 24 : 0u));
    }

    void Emit(const Track& track, const Patch& patch, std::string_view token, int step, int holdSteps,
              std::int64_t stepFrames, std::uint32_t seed) {
        // Varies loudness by up to 6 percent: a seed ending in 000 gives 0.94, one ending in 500
        // gives 1.0.
        const float humanize = 1.0f + (static_cast<float>(seed % 1000) / 1000.0f - 0.5f) * 0.12f;
        // With 16 steps a bar every fourth step is on the beat, with 8 every second; with 4 or
        // fewer, all are.
        const int beatSteps = std::max(1, track.stepsPerBar / 4);
        const bool onBeat = step % beatSteps == 0;
        const double stepSeconds = static_cast<double>(stepFrames) / kSampleRate;
        std::int64_t start = step * stepFrames;
        // Swing makes the second eighth of each beat late, and the sixteenths around it follow.
        static constexpr std::array<int, 4> kSwingTicks{0, 1, 2, 1};
        // The place in the beat is read from the start before swing moves it. With swing 0.25 and
        // a tick of 6000 frames, tick 2 comes 3000 frames late and ticks 1 and 3 come 1500 late.
        const std::int64_t ticks = start / tick;
        start += static_cast<std::int64_t>(song.swing * static_cast<float>(tick) *
                                           static_cast<float>(kSwingTicks[static_cast<std::size_t>(ticks % 4)]));
        const Chord& chord = ChordAt(step, track.stepsPerBar);
        const int center = key.tonic + 12 * track.octave;

        Note note;
        note.seed = seed;
        note.velocity = humanize;
        // Leaves a small gap before the next step: two steps of 0.25 seconds sound for 0.475.
        note.seconds = static_cast<float>(holdSteps * stepSeconds * 0.95);

        switch (track.role) {
            case Role::Melody: {
                const auto parsed = ParseNoteToken(token);
                if (!parsed || parsed->digit < 1 || parsed->digit > 7) return BadToken(token);
                // Melody notes are not folded, so the written octave marks decide the register.
                note.midi = static_cast<float>(key.StepNote(parsed->digit - 1) + 12 * track.octave + parsed->semitones);
                Play(track, patch, note, start);
                return;
            }
            case Role::Bass:
            case Role::Arp: {
                const auto parsed = ParseNoteToken(token);
                if (!parsed) return BadToken(token);
                // Only the root is folded; the other tones are added as distances above it.
                // Folding each alone could put a third or fifth below the root.
                const int root = Fold(chord.ToneNote(key, 0), center);
                int offset;
                switch (parsed->digit) {
                    case 1: offset = 0; break;
                    case 3: offset = chord.ToneNote(key, 1) - chord.ToneNote(key, 0); break;
                    case 5: offset = chord.ToneNote(key, 2) - chord.ToneNote(key, 0); break;
                    case 7: offset = chord.ToneNote(key, 3) - chord.ToneNote(key, 0); break;
                    case 9: offset = key.StepNote(chord.rootStep + 8) - key.StepNote(chord.rootStep); break;
                    case 8: offset = 12; break;
                    default: return BadToken(token);
                }
                note.midi = static_cast<float>(root + offset + parsed->semitones);
                if (track.role == Role::Arp && !onBeat) note.velocity *= 0.8f;
                Play(track, patch, note, start);
                return;
            }
            case Role::Chords: {
                if (token != "x") return BadToken(token);
                // Each tone is folded on its own here, so chords stay in one octave around the
                // center as the harmony moves. Around 60, the tones 65, 69 and 72 become 65, 57
                // and 60.
                for (int tone = 0; tone < chord.toneCount; ++tone) {
                    note.midi = static_cast<float>(Fold(chord.ToneNote(key, tone), center));
                    note.seed = Hash(seed, static_cast<std::uint32_t>(tone));
                    Play(track, patch, note, start);
                }
                if (chord.addNine) {
                    note.midi = static_cast<float>(Fold(key.StepNote(chord.rootStep + 8), center));
                    Play(track, patch, note, start);
                }
                return;
            }
            case Role::Drum: {
                if (token != "x" && token != "o") return BadToken(token);
                note.midi = static_cast<float>(NoteNumber(track.drumNote).value_or(36));
                // A soft hit has the same level on and off the beat; only full hits are lowered
                // off it.
                if (token == "o") note.velocity *= 0.45f;
                else if (!onBeat) note.velocity *= 0.8f;
                // A hit lasts half a step however long the pattern holds it.
                note.seconds = static_cast<float>(stepSeconds * 0.5);
                Play(track, patch, note, start);
                return;
            }
        }
    }

    void BadToken(std::string_view token) { spdlog::error("Song {}: bad step \"{}\"", song.name, token); }

    // Uses the side gains ScoreTrack set for the current track. The echo share multiplies the
    // track's gain: gain 0.8 and echo 0.25 send 0.2 of each pan gain. The note keeps a pointer to
    // its patch, which must outlive the list.
    void Play(const Track& track, const Patch& patch, const Note& note, std::int64_t startFrame) {
        ScoredNote& scored = notes.emplace_back(ScoredNote{&patch, note, startFrame, left * track.gain, right * track.gain});
        if (track.echo > 0.0f) {
            scored.echo = true;
            scored.echoLeft = left * track.gain * track.echo;
            scored.echoRight = right * track.gain * track.echo;
        }
    }

    const Song& song;
    std::int64_t tick;
    Key key;
    std::vector<Chord> chords, bridgeChords;
    std::vector<bool> bridgeSections;  // one per section of the form
    std::vector<ScoredNote> notes;
    float left = 0.7f, right = 0.7f;
};

}  // namespace

std::int64_t TickFrames(const Song& song) {
    // A bar of 4 beats lasts 240 / bpm seconds. At 48000 frames a second, 120 bpm gives 6000
    // frames a tick and 130 bpm gives 5538.46, rounded to 5538. The minimum of 1 matters because
    // Emit divides by the tick.
    return std::max<std::int64_t>(1, std::llround(4.0 * 60.0 / song.bpm * kSampleRate / kTicksPerBar));
}

int SongBars(const Song& song) {
    const auto sections = static_cast<int>(Tokens(song.form).size());
    return std::max(0, song.bars) * std::max(1, sections);
}

std::size_t SongFrames(const Song& song) {
    // Equals the total steps times the step frames in ScoreTrack, so the step after the last would
    // land on frame 0 of the next pass.
    return static_cast<std::size_t>(SongBars(song) * kTicksPerBar * TickFrames(song));
}

// Returns the first match as a pointer into the list Songs returns, or null for an unknown name.
const Song* FindSong(std::string_view name) {
    for (const Song& song : Songs())
        if (song.name == name) return &song;
    return nullptr;
}

std::vector<ScoredNote> ScoreSong(const Song& song) { return SongScorer(song).Score(); }

}  // namespace quillet::synth
