#pragma once
// Renders an EffectRecipe into mono 16-bit PCM.
#include "platform/audio/synth/effect_recipe.h"

#include <cstdint>
#include <vector>

namespace quillet::synth {

// Unknown patches, bad steps or a missing base are logged as errors and skipped.
std::vector<std::int16_t> RenderEffect(const EffectRecipe& recipe);
// The length RenderEffect gives, without rendering.
std::size_t EffectFrames(const EffectRecipe& recipe);

}  // namespace quillet::synth
