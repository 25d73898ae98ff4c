#pragma once
// A sound effect as data: layers of notes on named patches, or a variant of another effect.
#include <cstdint>
#include <string_view>
#include <vector>

namespace quillet::synth {

struct EffectLayer {
    std::string_view patch = {};
    float start = 0.0f;      // seconds
    float seconds = 0.1f;    // held time of each note
    float midi = 72.0f;      // pitch of the first note (noise patches: the filter's centre)
    float glide = 0.0f;      // semitones travelled over the held time
    float gain = 1.0f;
    // Semitone offsets, one note per entry, `stepTime` apart ("0 4 7 12"); empty: a single note.
    std::string_view steps = {};
    float stepTime = 0.08f;
    float stepGain = 1.0f;   // gain factor from one step to the next
};

struct EffectRecipe {
    std::string_view name = {};
    std::vector<EffectLayer> layers = {};
    // A variant: the layers of `basedOn`, shifted by `transpose` semitones, `stretch` times as long,
    // noise drawn from `seed`.
    std::string_view basedOn = {};
    float transpose = 0.0f;
    float stretch = 1.0f;
    std::uint32_t seed = 1;
    float loopSeconds = 0.0f;  // > 0: a seamless loop of this length
    float echoSeconds = 0.0f;  // > 0: a fading echo this far apart
    float echoFeedback = 0.3f;
    float loudness = 1.0f;     // relative level among the effects
};

// Every effect, by sound name.
const std::vector<EffectRecipe>& EffectRecipes();
const EffectRecipe* FindEffectRecipe(std::string_view name);

}  // namespace quillet::synth
