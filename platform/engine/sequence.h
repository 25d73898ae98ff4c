#pragma once
// Timed sequences as C++20 coroutines:
//     Sequence Blink() { co_await Wait(0.3f); ... }
// started with Component::StartSequence. Starting runs the body at once up to its first wait; a wait
// of 0 s resumes on a later frame, never in the same call. A sequence ends with its owner: destroying
// the owner (or making its object inactive) destroys the coroutine frame, so later steps never run.
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/coroutine.h"

namespace quillet {

class Component;
struct SequenceState;

enum class WakeKind { Now, ScaledTime, RealTime, NextFrame, Until, While, Sequence };

class Sequence {
public:
    struct promise_type {
        SequenceState* state = nullptr;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, nullptr);
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    ~Sequence() {
        if (handle) handle.destroy();
    }
    Handle Release() { return std::exchange(handle, nullptr); }

    // `co_await Child()` inside a sequence starts the child on the same owner and waits for it.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    explicit Sequence(Handle h) : handle(h) {}
    Handle handle;
};

// Scheduler entry of one running sequence (owned by the world).
struct SequenceState {
    Sequence::Handle handle;
    Component* owner = nullptr;  // only read while ownerRef resolves
    std::uint32_t ownerSlot = 0, ownerGeneration = 0;
    WakeKind wake = WakeKind::Now;
    float remaining = 0;
    const std::function<bool()>* predicate = nullptr;
    std::shared_ptr<SequenceState> awaited;
    unsigned long long suspendedFrame = 0;
    bool done = false;
    bool running = false;
    bool cancelled = false;
};

class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceState> s) : state(std::move(s)) {}
    bool IsRunning() const {
        auto s = state.lock();
        return s && !s->done;
    }
    std::shared_ptr<SequenceState> Lock() const { return state.lock(); }

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Sequence::Handle h);
    void await_resume() const {}

private:
    std::weak_ptr<SequenceState> state;
};

namespace detail {
void Suspend(Sequence::Handle h, WakeKind kind, float seconds = 0, const std::function<bool()>* predicate = nullptr);
std::shared_ptr<SequenceState> StartChild(Sequence::Handle parent, Sequence child);
}  // namespace detail

struct WaitAwaiter {
    WakeKind kind;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const { detail::Suspend(h, kind, seconds); }
    void await_resume() const noexcept {}
};

// Seconds of game time (stands still while the time scale is 0).
inline WaitAwaiter Wait(float seconds) { return {WakeKind::ScaledTime, seconds}; }
// Seconds of real time (runs on during a pause).
inline WaitAwaiter WaitRealtime(float seconds) { return {WakeKind::RealTime, seconds}; }
inline WaitAwaiter NextFrame() { return {WakeKind::NextFrame, 0}; }

struct PredicateAwaiter {
    WakeKind kind;
    std::function<bool()> predicate;
    bool await_ready() const { return kind == WakeKind::Until ? predicate() : !predicate(); }
    void await_suspend(Sequence::Handle h) const { detail::Suspend(h, kind, 0, &predicate); }
    void await_resume() const noexcept {}
};

// Resumes on the first frame (after this one) on which the predicate holds; at once when it already does.
inline PredicateAwaiter WaitUntil(std::function<bool()> predicate) { return {WakeKind::Until, std::move(predicate)}; }
inline PredicateAwaiter WaitWhile(std::function<bool()> predicate) { return {WakeKind::While, std::move(predicate)}; }

struct Sequence::ChildAwaiter {
    Sequence child;
    std::shared_ptr<SequenceState> started;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Sequence::Handle parent) {
        started = detail::StartChild(parent, std::move(child));
        if (!started || started->done) return false;  // finished without waiting: go on at once
        detail::Suspend(parent, WakeKind::Sequence);
        parent.promise().state->awaited = started;
        return true;
    }
    void await_resume() const noexcept {}
};

inline Sequence::ChildAwaiter Sequence::operator co_await() && { return ChildAwaiter{std::move(*this), nullptr}; }

}  // namespace quillet
