/*
 * Runs coroutines as entries in the world's sequences list. StartSequence takes over the coroutine
 * frame, ties it to an owner and runs it to its first suspension. A wait stores its wake condition
 * in the state, and ResumeSequences tests that condition on later passes. Resume and
 * DestroySequence share the running and cancelled flags, so a sequence that stops itself is
 * destroyed only after it has suspended.
 */
#include "platform/engine/sequence.h"

#include "platform/engine/component.h"
#include "platform/engine/world.h"

#include <spdlog/spdlog.h>

namespace quillet {

std::shared_ptr<SequenceState> World::StartSequence(Component* owner, Sequence sequence) {
    auto handle = sequence.Release();
    if (!handle) return nullptr;
    // Release has already taken the frame from the Sequence object, so a refused start must
    // destroy it here or it would leak.
    if (!owner || owner->IsMarkedDestroyed() || !owner->gameObject().activeInHierarchy()) {
        handle.destroy();
        return nullptr;
    }
    auto state = std::make_shared<SequenceState>();
    state->handle = handle;
    state->owner = owner;
    state->ownerSlot = owner->RefSlot();
    state->ownerGeneration = owner->RefGeneration();
    handle.promise().state = state.get();
    // Listed before the first resume, so that StopSequencesOf can find it even when called from
    // the body.
    sequences.push_back(state);
    Resume(*state);
    return state;
}

void World::Resume(SequenceState& state) {
    state.running = true;
    state.wake = WakeKind::Now;
    state.handle.resume();
    state.running = false;
    auto& promise = state.handle.promise();
    if (promise.error) {
        auto error = std::exchange(promise.error, nullptr);
        Component* owner = state.owner;
        Guard(owner, "Sequence", [&] { std::rethrow_exception(error); });
        DestroySequence(state);
        return;
    }
    if (state.cancelled || state.handle.done()) DestroySequence(state);
}

void World::DestroySequence(SequenceState& state) {
    if (state.running) {  // the sequence is on the stack: end it once it suspends
        state.cancelled = true;
        return;
    }
    if (state.handle) {
        // The handle is cleared before the frame is destroyed, because destructors of its locals
        // may call back into this method; the second call then finds nothing to destroy.
        auto h = std::exchange(state.handle, nullptr);
        state.done = true;
        h.destroy();
    }
    state.done = true;
    state.awaited.reset();
}

void World::StopSequence(const std::shared_ptr<SequenceState>& state) {
    if (state) DestroySequence(*state);
}

void World::StopSequencesOf(const Component* owner) {
    // Index loop: destroying a frame may run destructors that start or stop other sequences.
    for (std::size_t i = 0; i < sequences.size(); ++i) {
        auto state = sequences[i];
        if (state->owner == owner && !state->done) DestroySequence(*state);
    }
}

void World::ResumeSequences() {
    // Sequences started during this pass lie beyond count and are first looked at in the next one.
    const std::size_t count = sequences.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<SequenceState> state = sequences[i];
        SequenceState& s = *state;
        if (s.done || s.running) continue;
        // The generation is compared first because the owner pointer may dangle once it differs.
        if (detail::ObjectSlots::Generation(s.ownerSlot) != s.ownerGeneration ||
            !s.owner->gameObject().activeInHierarchy()) {
            DestroySequence(s);
            continue;
        }
        if (s.suspendedFrame == clock.frameCount) continue;  // suspended during this frame: from the next one
        bool due = false;
        switch (s.wake) {
            case WakeKind::Now:
            case WakeKind::NextFrame: due = true; break;
            case WakeKind::ScaledTime:
                // The small tolerance ends a wait on time when repeated subtraction leaves a
                // rounding remainder.
                s.remaining -= clock.deltaTime;
                due = s.remaining <= 1e-6f;
                break;
            case WakeKind::RealTime:
                s.remaining -= clock.unscaledDeltaTime;
                due = s.remaining <= 1e-6f;
                break;
            case WakeKind::Until: due = (*s.predicate)(); break;
            case WakeKind::While: due = !(*s.predicate)(); break;
            case WakeKind::Sequence: due = !s.awaited || s.awaited->done; break;
        }
        if (due) {
            s.awaited.reset();
            Resume(s);
        }
    }
    // Entries are erased only here, after the loop, so the index loops never skip one.
    std::erase_if(sequences, [](const std::shared_ptr<SequenceState>& s) { return s->done && !s->running; });
}

namespace detail {

void Suspend(Sequence::Handle h, WakeKind kind, float seconds, const std::function<bool()>* predicate) {
    SequenceState* s = h.promise().state;
    s->wake = kind;
    s->remaining = seconds;
    // Points into the awaiter, which stays in the coroutine frame while the sequence is suspended.
    s->predicate = predicate;
    s->suspendedFrame = World::Current().time().frameCount;
}

std::shared_ptr<SequenceState> StartChild(Sequence::Handle parent, Sequence child) {
    SequenceState* p = parent.promise().state;
    // A null result makes the parent's co_await go on without waiting.
    if (detail::ObjectSlots::Generation(p->ownerSlot) != p->ownerGeneration) return nullptr;
    return World::Current().StartSequence(p->owner, std::move(child));
}

}  // namespace detail

void SequenceHandle::await_suspend(Sequence::Handle h) {
    detail::Suspend(h, WakeKind::Sequence);
    h.promise().state->awaited = state.lock();
}

}  // namespace quillet
