/*
 * Animates values by calling an apply function with eased progress. The Tween helpers wrap getters
 * and setters into closures and hand them to the current world's TweenService, whose Advance steps
 * the live states and then sweeps out the dead ones, pooling those nobody else holds. Since pooled
 * states are reused, a TweenHandle goes through Lock before touching one. Ending a tween only sets
 * killed; removal waits for the sweep.
 */
#include "platform/engine/tween.h"

#include "platform/engine/reduced_motion.h"
#include "platform/engine/world.h"

namespace quillet {

bool TweenState::OwnerAlive() const {
    // A tween without an owner counts as alive. Otherwise only the slot table is asked, so a dead
    // owner is not dereferenced.
    return !owner || detail::ObjectSlots::Generation(ownerSlot) == ownerGeneration;
}

// ---- handle ----

std::shared_ptr<TweenState> TweenHandle::Lock() const {
    // The weak pointer can still resolve after the state was recycled for another tween. A handle
    // with generation 0 then meets generation 1 and gets null.
    auto s = state.lock();
    return s && s->generation == generation ? s : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto s = Lock()) s->ease = ease;
    return *this;
}
TweenHandle& TweenHandle::SetEase(Ease ease, EaseParams params) {
    if (auto s = Lock()) {
        s->ease = ease;
        s->easeParams = params;
    }
    return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto s = Lock()) s->delay = seconds;
    return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto s = Lock()) {
        // 0 is stored as a single pass; negative counts stay as they are and mean endless.
        s->loops = loops == 0 ? 1 : loops;
        s->loopType = type;
    }
    return *this;
}
TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
    if (auto s = Lock()) s->unscaled = unscaledTime;
    return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto s = Lock()) s->onComplete = std::move(callback);
    return *this;
}
bool TweenHandle::IsActive() const {
    auto s = Lock();
    return s && !s->killed && s->OwnerAlive();
}
void TweenHandle::Kill(bool complete) {
    auto s = Lock();
    if (!s || s->killed) return;
    if (complete && s->OwnerAlive()) {
        // A tween killed before its first step has not read its start value yet, and an even yoyo
        // count ends on exactly that value.
        if (!s->started && s->captureStart) s->captureStart();
        // Four yoyo passes end back at 0, three end at 1. Endless tweens complete at 1.
        const bool backwards = s->loopType == LoopType::Yoyo && s->loops > 0 && s->loops % 2 == 0;
        s->apply(Evaluate(s->ease, backwards ? 0.0f : 1.0f, s->easeParams));
        // Set before the callback, so a nested Kill returns at once.
        s->killed = true;
        if (s->onComplete) {
            auto done = std::move(s->onComplete);
            World::Guard(nullptr, "Tween completion", done);
        }
    }
    s->killed = true;
}

// ---- service ----

std::shared_ptr<TweenState> TweenService::NewState(const Object* owner, float duration) {
    std::shared_ptr<TweenState> t;
    if (spare.empty()) {
        t = std::make_shared<TweenState>();
    } else {
        t = std::move(spare.back());
        spare.pop_back();
        // The counter must survive the reset below, or handles to the previous tween would match
        // the new one.
        const std::uint32_t generation = t->generation + 1;
        *t = TweenState{};
        t->generation = generation;
    }
    t->owner = owner;
    if (owner) {
        t->ownerSlot = owner->RefSlot();
        t->ownerGeneration = owner->RefGeneration();
    }
    t->duration = duration;
    tweens.push_back(t);
    return t;
}

TweenHandle TweenService::Add(const Object* owner, float duration, std::function<void()> captureStart,
                              std::function<void(float)> apply) {
    auto t = NewState(owner, duration);
    t->captureStart = std::move(captureStart);
    t->apply = std::move(apply);
    return TweenHandle(t);
}

TweenHandle TweenService::Add(const Object* owner, float duration, const TweenPayload& payload) {
    auto t = NewState(owner, duration);
    t->payload = payload;
    // The closures live in the state they point into.
    TweenPayload* p = &t->payload;
    // p stays valid because the list and the pool move shared pointers, not the states themselves.
    t->captureStart = [p] { p->read(*p); };
    t->apply = [p](float eased) { p->write(*p, eased); };
    return TweenHandle(t);
}

void TweenService::Advance(float deltaTime, float unscaledDeltaTime) {
    // Tweens added by callbacks during this pass get their first step in the next Advance.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenState> t = tweens[i];  // a completion may add tweens and move the vector
        if (t->killed) continue;
        if (!t->OwnerAlive()) {
            t->killed = true;
            continue;
        }
        Step(*t, t->unscaled ? unscaledDeltaTime : deltaTime);
    }
    // Finished states are kept for later tweens, unless something still holds one.
    std::size_t kept = 0;
    // Survivors slide down in order: with the second of three killed, the third moves to index 1
    // and kept ends at 2. A killed state that someone still holds is dropped without being pooled,
    // so its holder does not see it turn into another tween.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        std::shared_ptr<TweenState>& t = tweens[i];
        if (!t->killed) {
            if (kept != i) tweens[kept] = std::move(t);
            ++kept;
        } else if (t.use_count() == 1) {
            // Whatever the closures captured goes now, as it did when the state itself went.
            t->captureStart = nullptr;
            t->apply = nullptr;
            t->onComplete = nullptr;
            spare.push_back(std::move(t));
        }
    }
    tweens.resize(kept);
}

void TweenService::Step(TweenState& t, float dt) {
    // With 0.05 s of delay left and a step of 0.08 s, delay becomes -0.03 and the tween itself
    // advances by 0.03 s.
    if (t.delay > 0) {
        t.delay -= dt;
        if (t.delay > 0) return;
        dt = -t.delay;  // leftover time carries into the tween
        t.delay = 0;
    }
    if (!t.started) {
        // The start value is read here, after the delay, so changes made while waiting are taken
        // into account. The flag also ensures that the duration is shortened only once.
        t.started = true;
        if (t.captureStart) t.captureStart();
        if (ReducedMotion::On()) {
            if (t.loops < 0) {
                // Nothing repeats on its own: the value stays where the loop would start.
                t.apply(Evaluate(t.ease, 0.0f, t.easeParams));
                t.killed = true;
                return;
            }
            t.duration *= ReducedMotion::kTimeScale;
        }
    }
    // Handled apart because the loop below would not end for an endless tween of zero length, and
    // progress would divide by zero. A finite one finishes here whatever its loop count.
    if (t.duration <= 0) {
        t.apply(Evaluate(t.ease, 1.0f, t.easeParams));
        if (t.loops < 0) return;  // an endless zero-length tween just holds its end
        Finish(t);
        return;
    }
    t.elapsed += dt;
    // One long step can cover several passes: an endless tween of 0.1 s given 0.25 s counts two
    // passes and stands halfway through the third.
    while (t.elapsed >= t.duration) {
        ++t.loopsDone;
        // Here loopsDone includes the pass that just ended, so an even count means that pass ran
        // backwards.
        const bool backwardsLoop = t.loopType == LoopType::Yoyo && t.loopsDone % 2 == 0;
        if (t.loops > 0 && t.loopsDone >= t.loops) {
            t.apply(Evaluate(t.ease, backwardsLoop ? 0.0f : 1.0f, t.easeParams));
            Finish(t);
            return;
        }
        t.elapsed -= t.duration;
    }
    // Here the pass is still under way, so the parity is the opposite: after one finished pass, a
    // progress of 0.25 is evaluated at 0.75.
    const bool backwards = t.loopType == LoopType::Yoyo && t.loopsDone % 2 == 1;
    const float progress = t.elapsed / t.duration;
    t.apply(Evaluate(t.ease, backwards ? 1.0f - progress : progress, t.easeParams));
}

void TweenService::Finish(TweenState& t) {
    t.killed = true;
    if (t.onComplete) {
        // Moved out so that it runs once. The owner is checked again because the last apply may
        // have destroyed it.
        auto done = std::move(t.onComplete);
        World::Guard(t.OwnerAlive() ? t.owner : nullptr, "Tween completion", done);
    }
}

void TweenService::KillOwnedBy(const Object* owner, bool complete) {
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        // The copy and the index keep this loop valid when a completion callback adds tweens and
        // the vector reallocates.
        auto t = tweens[i];
        if (t->owner == owner && !t->killed) TweenHandle(t).Kill(complete);
    }
}

std::size_t TweenService::ActiveCount() const {
    std::size_t n = 0;
    // Killed tweens stay listed until the next sweep, so the list size would count too many.
    for (auto& t : tweens) n += !t->killed && t->OwnerAlive();
    return n;
}

// ---- facade ----

TweenService& Tween::Service() { return World::Current().tweens(); }

TweenHandle Tween::To(const Object* owner, std::function<float()> get, std::function<void(float)> set, float end,
                      float duration) {
    // Shared by both closures: the first writes it when the tween starts, the second reads it on
    // each step. Calling To therefore does not sample the value yet.
    auto start = std::make_shared<float>(0.0f);
    return Service().Add(
        owner, duration, [start, get = std::move(get)] { *start = get(); },
        [start, set = std::move(set), end](float p) { set(*start + (end - *start) * p); });
}

TweenHandle Tween::To(const Object* owner, std::function<Vector2()> get, std::function<void(Vector2)> set,
                      Vector2 end, float duration) {
    auto start = std::make_shared<Vector2>();
    return Service().Add(
        owner, duration, [start, get = std::move(get)] { *start = get(); },
        [start, set = std::move(set), end](float p) { set(*start + (end - *start) * p); });
}

TweenHandle Tween::To(const Object* owner, std::function<Color()> get, std::function<void(Color)> set, Color end,
                      float duration) {
    auto start = std::make_shared<Color>();
    return Service().Add(
        owner, duration, [start, get = std::move(get)] { *start = get(); },
        [start, set = std::move(set), end](float p) {
            const Color& a = *start;
            set({a.r + (end.r - a.r) * p, a.g + (end.g - a.g) * p, a.b + (end.b - a.b) * p, a.a + (end.a - a.a) * p});
        });
}

TweenHandle Tween::Value(const Object* owner, float from, float to, float duration, std::function<void(float)> set) {
    // Both ends are given, so there is nothing to capture at the start.
    return Service().Add(owner, duration, nullptr, [from, to, set = std::move(set)](float p) { set(from + (to - from) * p); });
}

TweenHandle Tween::DelayedCall(const Object* owner, float seconds, std::function<void()> callback) {
    // The delay is the whole timer: once it runs out, the zero-length branch of Step finishes the
    // tween and fires the callback. If the owner dies first, Advance drops the tween and the
    // callback does not run. Reduced motion shortens durations only, so the wait keeps its length.
    auto handle = Service().Add(owner, 0.0f, nullptr, [](float) {});
    handle.SetDelay(seconds).SetEase(Ease::Linear).OnComplete(std::move(callback));
    return handle;
}

void Tween::Kill(const Object* owner, bool complete) { Service().KillOwnedBy(owner, complete); }
std::size_t Tween::ActiveCount() { return Service().ActiveCount(); }

}  // namespace quillet
