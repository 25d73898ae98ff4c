#pragma once
// The mixer groups a sound source plays through; each has a gain set by the mixer snapshots.
#include <cstddef>
#include <cstdint>

namespace quillet {

enum class AudioGroup : std::uint8_t { Music, Sfx };
inline constexpr std::size_t kAudioGroupCount = 2;

}  // namespace quillet
