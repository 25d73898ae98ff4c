/*
 * Reduces a song, together with the settings of the patches its tracks name, to one 64-bit key.
 * The same recipe gives the same key, and an edited patch changes the keys of the songs that use
 * it. The fields go into the hash one after another, so their order is part of the key: moving a
 * line here changes the keys just as an edit to a song does.
 */
#include "platform/audio/synth/patch.h"
#include "platform/audio/synth/song_synth.h"
#include "platform/engine/bit_cast.h"
#include "platform/engine/fnv1a.h"

#include <type_traits>

namespace quillet::synth {
namespace {

// FNV-1a over the fields, one at a time (never over a struct's bytes, whose padding is undefined).
class KeyHasher {
public:
    void Add(std::string_view text) { hash.Text(text); }
    template <class T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void Add(T value) {
        std::uint64_t bits;
        // Floats go in by their bits, since a plain conversion to an integer would drop the
        // fraction and make 0.35 and 0.75 both 0.
        if constexpr (std::is_same_v<T, float>) bits = BitCast<std::uint32_t>(value);
        else if constexpr (std::is_same_v<T, double>) bits = BitCast<std::uint64_t>(value);
        else bits = static_cast<std::uint64_t>(value);
        hash.Word(bits);
    }
    std::uint64_t Value() const { return hash.Value(); }

private:
    Fnv1a hash;
};

void AddPatch(KeyHasher& h, const Patch& p) {
    h.Add(p.model);
    for (float v : {p.env.attack, p.env.decay, p.env.sustain, p.env.release, p.gain, p.ratio, p.index,
                    p.indexDecay, p.indexSustain, p.pulseWidth, p.detuneCents, p.cutoff, p.cutoffBoost,
                    p.filterDecay, p.resonance, p.pitchDrop, p.pitchDecay, p.vibratoRate, p.vibratoDepth,
                    p.vibratoDelay, p.damping, p.brightness, p.body})
        h.Add(v);
    h.Add(p.wave);
    h.Add(p.filter);
}

}  // namespace

std::uint64_t SongRecipeKey(const Song& song) {
    KeyHasher h;
    // Raising the version gives every song a new key while its own fields stay the same.
    h.Add(kSynthesiserVersion);
    h.Add(song.name);
    h.Add(song.tonic);
    h.Add(song.scale);
    h.Add(song.bpm);
    h.Add(song.bars);
    h.Add(song.chords);
    h.Add(song.form);
    h.Add(song.bridgeChords);
    h.Add(song.chordsPerBar);
    h.Add(song.swing);
    h.Add(song.echoBeats);
    h.Add(song.echoFeedback);
    for (const Track& track : song.tracks) {
        h.Add(track.role);
        h.Add(track.patch);
        h.Add(track.pattern);
        h.Add(track.bridge);
        h.Add(track.octave);
        h.Add(track.gain);
        h.Add(track.pan);
        h.Add(track.stepsPerBar);
        h.Add(track.echo);
        h.Add(track.drumNote);
        // An unknown patch adds nothing beyond its name, hashed above.
        if (const Patch* patch = FindPatch(track.patch)) AddPatch(h, *patch);
    }
    return h.Value();
}

}  // namespace quillet::synth
