/*
 * Flattens an effect's layers into a list of timed notes, renders each note and mixes them into
 * one mono buffer whose level is set last. The length query and the renderer share the same note
 * list and length rule, which keeps their results equal. Echo goes in before the loudness is
 * measured, so the final gain accounts for it. A bad step or patch costs only itself, while an
 * unusable base leaves no notes at all.
 */
#include "platform/audio/synth/effect_synth.h"

#include "platform/audio/synth/loudness_meter.h"
#include "platform/audio/synth/clip_level.h"
#include "platform/audio/synth/note_renderer.h"
#include "platform/audio/synth/sample_buffer.h"
#include "platform/engine/float_chars.h"

#include <spdlog/spdlog.h>

#include <cmath>

namespace quillet::synth {
namespace {


struct Hit {
    const Patch* patch;
    Note note;
    double start;
    float gain;
};

// Semitone offsets of a layer's steps; one 0 for a single note.
std::vector<float> StepOffsets(const EffectRecipe& recipe, const EffectLayer& layer) {
    std::vector<float> offsets;
    std::string_view rest = layer.steps;
    while (!rest.empty()) {
        const std::size_t space = rest.find(' ');
        const std::string_view token = rest.substr(0, space);
        rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
        if (token.empty()) continue;
        float value = 0.0f;
        // A number must use up the whole token, so one with trailing characters is rejected rather
        // than read in part.
        if (FloatFromChars(token, value) != token.size()) {
            spdlog::error("Effect {}: bad step \"{}\"", recipe.name, token);
            continue;
        }
        offsets.push_back(value);
    }
    // Also reached when every step was bad, so such a layer still plays one note at its own pitch.
    if (offsets.empty()) offsets.push_back(0.0f);
    return offsets;
}

std::vector<Hit> Hits(const EffectRecipe& recipe) {
    const EffectRecipe* source = &recipe;
    // Only the layers come from the base; loop, echo and loudness stay the variant's own. A base
    // that is itself a variant is refused, so the lookup goes one level deep at most.
    if (!recipe.basedOn.empty()) {
        source = FindEffectRecipe(recipe.basedOn);
        if (!source || !source->basedOn.empty()) {
            spdlog::error("Effect {}: base \"{}\" is not a plain effect", recipe.name, recipe.basedOn);
            return {};
        }
    }
    std::vector<Hit> hits;
    std::uint32_t seed = recipe.seed;
    for (const EffectLayer& layer : source->layers) {
        const Patch* patch = FindPatch(layer.patch);
        if (!patch) {
            spdlog::error("Effect {}: unknown patch \"{}\"", recipe.name, layer.patch);
            continue;
        }
        float gain = layer.gain;
        const std::vector<float> offsets = StepOffsets(recipe, layer);
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            // With start 0.1, stepTime 0.08 and stretch 1.5, the third note begins at (0.1 + 0.16)
            // × 1.5 = 0.39 s.
            Hit hit{patch, {}, (layer.start + layer.stepTime * static_cast<float>(i)) * recipe.stretch, gain};
            hit.note.midi = layer.midi + offsets[i] + recipe.transpose;
            hit.note.seconds = layer.seconds * recipe.stretch;
            hit.note.glide = layer.glide;
            // The seed moves on with each note and carries over between layers, so notes differ in
            // their noise while the same recipe repeats exactly.
            hit.note.seed = seed = seed * 1664525u + 1013904223u;
            hits.push_back(hit);
            gain *= layer.stepGain;
        }
    }
    return hits;
}

constexpr int kEchoTaps = 3;

std::size_t StartFrame(const Hit& hit) { return static_cast<std::size_t>(std::llround(hit.start * kSampleRate)); }

std::size_t EchoFrames(const EffectRecipe& recipe) { return static_cast<std::size_t>(recipe.echoSeconds * kSampleRate); }

// A loop lasts its loop time; a one-shot until its last note and echo die away.
std::size_t EffectLength(const EffectRecipe& recipe, std::size_t lastNoteEnd) {
    if (recipe.loopSeconds > 0.0f) return static_cast<std::size_t>(std::llround(recipe.loopSeconds * kSampleRate));
    // Leaves room for every echo tap after the last note: 0.25 s apart is 11025 frames, so three
    // taps add 33075.
    return lastNoteEnd + EchoFrames(recipe) * kEchoTaps;
}

}  // namespace

std::size_t EffectFrames(const EffectRecipe& recipe) {
    std::size_t end = 0;
    for (const Hit& hit : Hits(recipe))
        end = std::max(end, StartFrame(hit) + static_cast<std::size_t>(NoteFrames(*hit.patch, hit.note)));
    return EffectLength(recipe, end);
}

std::vector<std::int16_t> RenderEffect(const EffectRecipe& recipe) {
    const std::vector<Hit> hits = Hits(recipe);
    std::vector<std::vector<float>> rendered(hits.size());
    std::size_t end = 0;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        RenderNote(*hits[i].patch, hits[i].note, rendered[i]);
        end = std::max(end, StartFrame(hits[i]) + rendered[i].size());
    }
    const bool loop = recipe.loopSeconds > 0.0f;
    const std::size_t echoFrames = EchoFrames(recipe);
    SampleBuffer buffer(1, EffectLength(recipe, end), loop);
    for (std::size_t i = 0; i < hits.size(); ++i)
        buffer.Mix(rendered[i], std::llround(hits[i].start * kSampleRate), hits[i].gain, hits[i].gain);
    if (echoFrames > 0) buffer.Add(buffer.EchoOf(echoFrames, recipe.echoFeedback, kEchoTaps), 1.0f);
    LoudnessMeter meter(1);
    meter.Add(buffer.samples());
    // The mono clip plays on both sides, which reads 3 LU louder than the one channel measured here.
    constexpr double kBothSides = 3.0103;
    // At loudness 1 this is -16.5 + 3.1 - 3.0, about -16.4; loudness 0.5 lowers it by 6 dB. The
    // floor keeps zero out of the logarithm.
    const double target = ClipLoudness(kEffectLoudness, AudioGroup::Sfx) - kBothSides +
                          20.0 * std::log10(std::max(1e-3f, recipe.loudness));
    // The peak limit shrinks for quieter effects, to 0.35 at loudness 0.5, but does not grow for
    // louder ones.
    return buffer.ToPcm(LevelGain(buffer.samples(), meter.MaxMomentary(), target, kEffectPeak * std::min(1.0f, recipe.loudness)));
}

const EffectRecipe* FindEffectRecipe(std::string_view name) {
    for (const EffectRecipe& recipe : EffectRecipes())
        if (recipe.name == name) return &recipe;
    return nullptr;
}

}  // namespace quillet::synth
