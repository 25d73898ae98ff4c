#pragma once
// Mixer snapshots: named gain states of the groups, and the timed move from one to another.
#include "platform/audio/synth/audio_group.h"

#include <array>
#include <string_view>

namespace quillet {

struct MixerSnapshot {
    std::string_view name;
    std::array<float, kAudioGroupCount> gains{};  // by AudioGroup

    float Gain(AudioGroup group) const { return gains[static_cast<std::size_t>(group)]; }
};

// "SfxOn": every group at full gain. "SfxOff": sound effects silent, music untouched.
inline constexpr std::string_view kSnapshotSfxOn = "SfxOn";
inline constexpr std::string_view kSnapshotSfxOff = "SfxOff";

// The snapshot of that name, or nullptr.
const MixerSnapshot* FindMixerSnapshot(std::string_view name);

// Group gains on their way to a target snapshot, moving linearly over the transition time.
class MixerTransition {
public:
    explicit MixerTransition(const MixerSnapshot& start);

    // Heads for `target` from the gains of this moment; 0 s or less jumps there at once.
    void Start(const MixerSnapshot& target, float seconds);
    void Advance(float seconds);

    float Gain(AudioGroup group) const { return current[static_cast<std::size_t>(group)]; }
    std::string_view Target() const { return target->name; }

private:
    const MixerSnapshot* target;
    std::array<float, kAudioGroupCount> from{}, current{};
    float duration = 0.0f;
    float elapsed = 0.0f;
};

}  // namespace quillet
