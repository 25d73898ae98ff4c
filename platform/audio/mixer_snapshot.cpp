/*
 * Finds gain sets by name and moves the current gains towards one of them. A transition keeps a
 * pointer to its target, not a copy, so the snapshot must outlive it; those in the table last for
 * the whole process.
 */
#include "platform/audio/mixer_snapshot.h"

#include <algorithm>

namespace quillet {
namespace {

// Gains are {music, sfx}.
constexpr std::array kSnapshots = {
    MixerSnapshot{kSnapshotSfxOn, {1.0f, 1.0f}},
    MixerSnapshot{kSnapshotSfxOff, {1.0f, 0.0f}},
};

}  // namespace

const MixerSnapshot* FindMixerSnapshot(std::string_view name) {
    for (const MixerSnapshot& snapshot : kSnapshots)
        if (snapshot.name == name) return &snapshot;
    return nullptr;
}

MixerTransition::MixerTransition(const MixerSnapshot& start) : target(&start), from(start.gains), current(start.gains) {}

void MixerTransition::Start(const MixerSnapshot& next, float seconds) {
    target = &next;
    // A move begun in the middle of another goes on without a jump, say from 0.5.
    from = current;
    duration = std::max(0.0f, seconds);
    elapsed = 0.0f;
    if (duration == 0.0f) current = next.gains;
}

void MixerTransition::Advance(float seconds) {
    if (current == target->gains) return;
    elapsed += std::max(0.0f, seconds);
    const float t = duration > 0.0f ? std::min(1.0f, elapsed / duration) : 1.0f;
    if (t >= 1.0f) {
        // Copied, not interpolated, so the exact comparison above sees the move as finished.
        current = target->gains;
        return;
    }
    for (std::size_t i = 0; i < kAudioGroupCount; ++i) current[i] = from[i] + (target->gains[i] - from[i]) * t;
}

}  // namespace quillet
