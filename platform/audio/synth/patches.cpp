/*
 * Holds the fixed table of instruments and looks them up by name. An entry sets just the fields
 * that differ from the defaults in Patch, so changing a default there also changes the entries
 * that leave it out: warm_pad, for one, takes its resonance of 0.7 that way. The designated
 * initialisers must follow the order in which Patch declares its fields, or the table does not
 * compile. Settings for a model that the entry does not select have no effect in the renderer,
 * such as damping on an Fm patch.
 */
#include "platform/audio/synth/patch.h"

#include <array>

namespace quillet::synth {
namespace {

using enum Model;
using enum Wave;
using FilterMode::BandPass;
using FilterMode::HighPass;
using FilterMode::LowPass;

// Envelopes are {attack, decay, sustain, release}. Filter cutoffs are multiples of the note frequency.
const std::array kPatches = {
    // Tuned percussion and keys.
    Patch{.name = "bell", .model = Fm, .env = {0.002f, 0.9f, 0.0f, 0.5f}, .gain = 0.6f,
          .ratio = 3.5f, .index = 2.2f, .indexDecay = 0.4f},
    Patch{.name = "glock", .model = Fm, .env = {0.001f, 0.5f, 0.0f, 0.35f}, .gain = 0.5f,
          .ratio = 7.0f, .index = 1.1f, .indexDecay = 0.12f},
    Patch{.name = "ep", .model = Fm, .env = {0.003f, 0.9f, 0.18f, 0.3f}, .gain = 0.55f,
          .ratio = 1.0f, .index = 1.6f, .indexDecay = 0.3f, .indexSustain = 0.25f},
    Patch{.name = "marimba", .model = Fm, .env = {0.001f, 0.3f, 0.0f, 0.12f}, .gain = 0.8f,
          .ratio = 4.0f, .index = 1.5f, .indexDecay = 0.025f},
    Patch{.name = "kalimba", .model = Fm, .env = {0.001f, 0.45f, 0.0f, 0.2f}, .gain = 0.7f,
          .ratio = 6.3f, .index = 0.9f, .indexDecay = 0.04f},
    Patch{.name = "flute", .model = Fm, .env = {0.05f, 0.4f, 0.75f, 0.15f}, .gain = 0.5f,
          .ratio = 1.0f, .index = 0.5f, .indexDecay = 0.08f, .indexSustain = 0.22f,
          .vibratoRate = 5.0f, .vibratoDepth = 0.12f, .vibratoDelay = 0.25f},
    Patch{.name = "harp", .model = Pluck, .env = {0.002f, 1.0f, 1.0f, 0.3f}, .gain = 0.7f,
          .damping = 0.997f, .brightness = 0.4f},
    Patch{.name = "guitar", .model = Pluck, .env = {0.002f, 1.0f, 1.0f, 0.15f}, .gain = 0.7f,
          .damping = 0.994f, .brightness = 0.32f},
    Patch{.name = "pizz", .model = Pluck, .env = {0.002f, 1.0f, 1.0f, 0.08f}, .gain = 0.7f,
          .damping = 0.985f, .brightness = 0.6f},

    // Sustained voices.
    Patch{.name = "pad", .model = Analog, .env = {0.35f, 1.0f, 0.8f, 0.8f}, .gain = 0.3f,
          .wave = Saw, .detuneCents = 9.0f, .filter = LowPass, .cutoff = 2.5f, .resonance = 0.6f},
    Patch{.name = "warm_pad", .model = Analog, .env = {0.4f, 1.0f, 0.85f, 0.9f}, .gain = 0.4f,
          .wave = Triangle, .detuneCents = 7.0f, .filter = LowPass, .cutoff = 3.0f},
    Patch{.name = "square_lead", .model = Analog, .env = {0.01f, 0.3f, 0.6f, 0.12f}, .gain = 0.3f,
          .wave = Square, .filter = LowPass, .cutoff = 5.0f, .cutoffBoost = 6.0f, .filterDecay = 0.12f,
          .vibratoRate = 5.5f, .vibratoDepth = 0.1f, .vibratoDelay = 0.2f},
    Patch{.name = "pulse_arp", .model = Analog, .env = {0.002f, 0.12f, 0.15f, 0.06f}, .gain = 0.28f,
          .wave = Square, .pulseWidth = 0.25f, .filter = LowPass, .cutoff = 4.0f, .cutoffBoost = 4.0f,
          .filterDecay = 0.05f},

    // Basses.
    Patch{.name = "synth_bass", .model = Analog, .env = {0.003f, 0.25f, 0.5f, 0.08f}, .gain = 0.6f,
          .wave = Saw, .filter = LowPass, .cutoff = 2.0f, .cutoffBoost = 5.0f, .filterDecay = 0.07f,
          .resonance = 1.1f},
    Patch{.name = "sub_bass", .model = Fm, .env = {0.005f, 0.4f, 0.7f, 0.1f}, .gain = 0.8f,
          .ratio = 1.0f, .index = 0.7f, .indexDecay = 0.1f, .indexSustain = 0.15f},
    Patch{.name = "fm_bass", .model = Fm, .env = {0.002f, 0.35f, 0.4f, 0.08f}, .gain = 0.7f,
          .ratio = 1.0f, .index = 2.2f, .indexDecay = 0.1f, .indexSustain = 0.3f},
    Patch{.name = "square_bass", .model = Analog, .env = {0.002f, 0.2f, 0.55f, 0.06f}, .gain = 0.45f,
          .wave = Square, .filter = LowPass, .cutoff = 2.5f, .cutoffBoost = 4.0f, .filterDecay = 0.08f},
    Patch{.name = "pluck_bass", .model = Pluck, .env = {0.004f, 1.0f, 1.0f, 0.08f}, .gain = 0.9f,
          .damping = 0.995f, .brightness = 0.12f},

    // Drums (their pitch comes from the track's drum note).
    Patch{.name = "kick", .model = Fm, .env = {0.001f, 0.14f, 0.0f, 0.08f}, .gain = 1.0f,
          .pitchDrop = 30.0f, .pitchDecay = 0.022f},
    Patch{.name = "snare", .model = Noise, .env = {0.001f, 0.08f, 0.0f, 0.08f}, .gain = 0.7f,
          .filter = BandPass, .cutoff = 8.0f, .resonance = 0.6f, .pitchDrop = 5.0f, .pitchDecay = 0.02f,
          .body = 0.3f},
    Patch{.name = "clap", .model = Noise, .env = {0.003f, 0.06f, 0.0f, 0.1f}, .gain = 0.8f,
          .filter = BandPass, .cutoff = 6.0f, .resonance = 1.4f},
    Patch{.name = "hat", .model = Noise, .env = {0.001f, 0.022f, 0.0f, 0.03f}, .gain = 0.35f,
          .filter = HighPass, .cutoff = 7.0f},
    Patch{.name = "shaker", .model = Noise, .env = {0.015f, 0.035f, 0.0f, 0.05f}, .gain = 0.3f,
          .filter = BandPass, .cutoff = 3.0f, .resonance = 1.0f},
    Patch{.name = "rim", .model = Fm, .env = {0.001f, 0.03f, 0.0f, 0.03f}, .gain = 0.5f,
          .ratio = 2.3f, .index = 1.5f, .indexDecay = 0.01f},

    // Effect voices.
    Patch{.name = "blip", .model = Fm, .env = {0.002f, 0.07f, 0.0f, 0.05f}, .gain = 0.8f,
          .ratio = 2.0f, .index = 0.8f, .indexDecay = 0.03f},
    Patch{.name = "soft_blip", .model = Fm, .env = {0.003f, 0.06f, 0.0f, 0.04f}, .gain = 0.8f,
          .ratio = 1.0f, .index = 0.25f, .indexDecay = 0.05f},
    Patch{.name = "pop", .model = Fm, .env = {0.001f, 0.06f, 0.0f, 0.05f}, .gain = 0.9f,
          .ratio = 1.0f, .index = 0.4f, .indexDecay = 0.02f, .pitchDrop = -10.0f, .pitchDecay = 0.015f},
    Patch{.name = "tick", .model = Noise, .env = {0.0005f, 0.008f, 0.0f, 0.01f}, .gain = 0.6f,
          .filter = HighPass, .cutoff = 1.0f},
    Patch{.name = "wood", .model = Fm, .env = {0.0005f, 0.07f, 0.0f, 0.04f}, .gain = 0.8f,
          .ratio = 3.0f, .index = 2.0f, .indexDecay = 0.008f},
    Patch{.name = "thud", .model = Fm, .env = {0.001f, 0.12f, 0.0f, 0.06f}, .gain = 1.0f,
          .ratio = 1.0f, .index = 0.3f, .indexDecay = 0.02f, .pitchDrop = 12.0f, .pitchDecay = 0.035f},
    Patch{.name = "chip", .model = Analog, .env = {0.002f, 0.25f, 0.35f, 0.1f}, .gain = 0.4f,
          .wave = Square, .filter = LowPass, .cutoff = 8.0f},
    Patch{.name = "buzz", .model = Analog, .env = {0.005f, 0.2f, 0.6f, 0.06f}, .gain = 0.45f,
          .wave = Saw, .detuneCents = 14.0f, .filter = LowPass, .cutoff = 3.0f},
    Patch{.name = "brass", .model = Analog, .env = {0.02f, 0.3f, 0.7f, 0.12f}, .gain = 0.4f,
          .wave = Saw, .detuneCents = 6.0f, .filter = LowPass, .cutoff = 2.0f, .cutoffBoost = 4.0f,
          .filterDecay = 0.1f, .vibratoRate = 5.0f, .vibratoDepth = 0.08f, .vibratoDelay = 0.15f},
    Patch{.name = "riser", .model = Analog, .env = {0.05f, 0.5f, 0.8f, 0.15f}, .gain = 0.35f,
          .wave = Saw, .detuneCents = 15.0f, .filter = LowPass, .cutoff = 3.0f},
    // The effects that come often or in runs are kept mellow: a harmonic ratio, a low index, short tails.
    Patch{.name = "sparkle", .model = Fm, .env = {0.001f, 0.13f, 0.0f, 0.09f}, .gain = 0.5f,
          .ratio = 2.0f, .index = 0.6f, .indexDecay = 0.05f},
    Patch{.name = "soft_bell", .model = Fm, .env = {0.002f, 0.35f, 0.0f, 0.2f}, .gain = 0.6f,
          .ratio = 2.0f, .index = 0.9f, .indexDecay = 0.12f},
    Patch{.name = "whoosh", .model = Noise, .env = {0.06f, 0.2f, 0.7f, 0.12f}, .gain = 0.8f,
          .filter = BandPass, .cutoff = 1.0f, .resonance = 1.2f},
    Patch{.name = "shutter", .model = Noise, .env = {0.0005f, 0.018f, 0.0f, 0.02f}, .gain = 0.9f,
          .filter = BandPass, .cutoff = 1.0f, .resonance = 1.8f},
    Patch{.name = "rumble", .model = Noise, .env = {0.01f, 0.3f, 0.3f, 0.2f}, .gain = 1.0f,
          .filter = LowPass, .cutoff = 1.0f, .resonance = 0.9f},
};

}  // namespace

// Scans the table from the top and returns the first exact, case-sensitive match, so a second
// entry with a name already in use could not be reached. The pointer leads into the constant table
// itself: callers share the entry, must not free it, and can keep it as long as the program runs.
// Some entries lean on the defaults for their character: kick sets no index, which leaves a plain
// sine that starts 30 semitones high and falls with a time constant of 0.022 seconds, while the
// negative pitchDrop of pop makes it start 10 semitones low and rise.
const Patch* FindPatch(std::string_view name) {
    // The loop variable has to be a reference. With a copy, the address returned below would point
    // at a local that is gone once the function ends.
    for (const Patch& patch : kPatches)
        if (patch.name == name) return &patch;
    // An unknown name is an ordinary result, not an error raised here, so callers have to check
    // the pointer before they read a setting through it.
    return nullptr;
}

}  // namespace quillet::synth
