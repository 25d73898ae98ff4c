#pragma once
// An instrument of the synthesiser: how one note sounds. Songs and effects name patches from the
// table in patches.cpp instead of repeating their settings.
#include "platform/audio/synth/dsp.h"

#include <string_view>

namespace quillet::synth {

enum class Model : std::uint8_t {
    Fm,      // sine carrier phase-modulated by a sine at `ratio` × the note: bells, pianos, marimbas, plain tones
    Analog,  // band-limited saw, square or triangle through a filter: pads, leads, basses
    Pluck,   // plucked string (a noise burst circulating in a damped delay line): harps, guitars
    Noise,   // filtered white noise, optionally with a sine body: drums, whooshes, clicks
};

enum class Wave : std::uint8_t { Sine, Triangle, Saw, Square };

struct Patch {
    std::string_view name = {};
    Model model = Model::Fm;
    Envelope env;
    float gain = 1.0f;

    // Fm: modulation index starts at `index`, falls with time constant `indexDecay` towards `indexSustain`.
    float ratio = 1.0f;
    float index = 0.0f;
    float indexDecay = 0.2f;
    float indexSustain = 0.0f;

    // Analog oscillators; a second one `detuneCents` away thickens the sound when non-zero.
    Wave wave = Wave::Saw;
    float pulseWidth = 0.5f;
    float detuneCents = 0.0f;

    // Filter (Analog and Noise). The cutoff follows the note: cutoff × note frequency, plus an extra
    // `cutoffBoost` × note frequency at the start that falls away with `filterDecay`.
    FilterMode filter = FilterMode::None;
    float cutoff = 4.0f;
    float cutoffBoost = 0.0f;
    float filterDecay = 0.1f;
    float resonance = 0.7f;

    // Pitch: a start offset in semitones falling away with `pitchDecay` (kicks, blips), and vibrato.
    float pitchDrop = 0.0f;
    float pitchDecay = 0.03f;
    float vibratoRate = 0.0f;
    float vibratoDepth = 0.0f;  // semitones
    float vibratoDelay = 0.0f;  // seconds before vibrato fades in

    // Pluck: feedback of the string (closer to 1 rings longer) and brightness of the excitation.
    // A string keeps the pitch it was plucked at: no glide, drop or vibrato.
    float damping = 0.996f;
    float brightness = 0.5f;

    // Noise: share of a sine body at the note frequency (a drum's tone).
    float body = 0.0f;
};

// The named patch, or nullptr.
const Patch* FindPatch(std::string_view name);

}  // namespace quillet::synth
