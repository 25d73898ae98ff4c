#pragma once
// Tween service: animates one value over a duration with an easing, optional delay, loops and a
// completion. A tween belongs to an owner object and dies with it (its completion never runs).
//     Tween::To(this, get, set, 1.0f, 0.3f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
#include "platform/engine/easing.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

#include <functional>
#include <memory>
#include <vector>

namespace quillet {

enum class LoopType { Restart, Yoyo };

struct TweenState {
    std::uint32_t ownerSlot = 0, ownerGeneration = 0;
    const Object* owner = nullptr;
    std::function<void()> captureStart;   // reads the start value when the tween begins
    std::function<void(float)> apply;     // eased progress → value
    std::function<void()> onComplete;
    float duration = 0, delay = 0, elapsed = 0;
    Ease ease = Ease::OutQuad;
    EaseParams easeParams;
    int loops = 1;  // -1: endless
    int loopsDone = 0;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool started = false;
    bool killed = false;
    bool OwnerAlive() const;
};

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> s) : state(std::move(s)) {}
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetEase(Ease ease, EaseParams params);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& SetUpdate(bool unscaledTime);  // true: runs on during a pause
    TweenHandle& OnComplete(std::function<void()> callback);
    bool IsActive() const;
    // Stops the tween; with complete it jumps to the end value and runs the completion.
    void Kill(bool complete = false);

private:
    std::weak_ptr<TweenState> state;
};

class TweenService {
public:
    TweenHandle Add(const Object* owner, float duration, std::function<void()> captureStart,
                    std::function<void(float)> apply);
    void Advance(float deltaTime, float unscaledDeltaTime);
    void KillOwnedBy(const Object* owner, bool complete);
    std::size_t ActiveCount() const;
    void Clear() { tweens.clear(); }

private:
    void Step(TweenState& t, float dt);
    void Finish(TweenState& t);
    std::vector<std::shared_ptr<TweenState>> tweens;
};

class Tween {
public:
    static TweenHandle To(const Object* owner, std::function<float()> get, std::function<void(float)> set,
                          float end, float duration);
    static TweenHandle To(const Object* owner, std::function<Vector2()> get, std::function<void(Vector2)> set,
                          Vector2 end, float duration);
    static TweenHandle To(const Object* owner, std::function<Color()> get, std::function<void(Color)> set,
                          Color end, float duration);
    // A plain number from `from` to `to`.
    static TweenHandle Value(const Object* owner, float from, float to, float duration,
                             std::function<void(float)> set);
    // Calls `callback` after `seconds` (a delayed call owned by `owner`).
    static TweenHandle DelayedCall(const Object* owner, float seconds, std::function<void()> callback);
    static void Kill(const Object* owner, bool complete = false);
    static std::size_t ActiveCount();
    static TweenService& Service();
};

inline void KillTweens(const Object* owner, bool complete = false) { Tween::Kill(owner, complete); }

}  // namespace quillet
