#include "core/contract/pause_reasons.h"

#include "platform/engine/time.h"
#include "platform/engine/world.h"

namespace quillet {

bool PauseReasons::AnyHeld() {
    for (int count : counts)
        if (count > 0) return true;
    return false;
}

bool PauseReasons::ClockRuns() { return !AnyHeld() || HeldCount(PauseReason::SceneLoad) > 0; }

int PauseReasons::HeldCount(PauseReason reason) { return counts[static_cast<std::size_t>(reason)]; }

Event<PauseReason>& PauseReasons::Changed() {
    // Never destroyed: holds are let go by components torn down at any point of the exit.
    static auto* changed = new Event<PauseReason>();
    return *changed;
}

void PauseReasons::Add(PauseReason reason, int delta) {
    int& count = counts[static_cast<std::size_t>(reason)];
    count = count + delta < 0 ? 0 : count + delta;
    // A hold let go while the world is torn down has no clock left to set.
    if (World::HasCurrent()) Time::SetTimeScale(ClockRuns() ? 1.0f : 0.0f);
    Changed().Emit(reason);
}

void PauseHold::Set(bool value) {
    if (held == value) return;
    held = value;
    PauseReasons::Add(reason, value ? 1 : -1);
}

}  // namespace quillet
