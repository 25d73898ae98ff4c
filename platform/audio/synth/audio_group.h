#pragma once
// The mixer groups a sound source plays through; each has a gain set by the mixer snapshots.
#include <array>
#include <cstddef>
#include <cstdint>

namespace quillet {

enum class AudioGroup : std::uint8_t { Music, Sfx };
inline constexpr std::size_t kAudioGroupCount = 2;

// Fixed gains below 1 that leave room for the sum: every clip is made to its group's loudness
// target, and these bring the groups to the output's targets (music near -20 LUFS integrated,
// effects 2 LU above it on their loudest 400 ms) with headroom for what plays together.
// The volume sliders and the snapshots multiply them, so a slider at 1 is this level.
inline constexpr std::array<float, kAudioGroupCount> kGroupHeadroom = {0.8f, 0.7f};
inline float GroupHeadroom(AudioGroup group) { return kGroupHeadroom[static_cast<std::size_t>(group)]; }

}  // namespace quillet
