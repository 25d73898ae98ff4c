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

class GameObject;

// What a tween can carry instead of closures: the object it moves, a start and an end, and two plain
// functions that read the start and write the eased value. The tween's closures over it then hold
// one pointer, which std::function keeps inline, so such a tween allocates nothing once the service
// has spare states.
struct TweenPayload {
    GameObject* target = nullptr;
    Vector2 start, end;
    void (*read)(TweenPayload& payload) = nullptr;               // sets `start` when the tween begins
    void (*write)(const TweenPayload& payload, float eased) = nullptr;  // the eased progress → the target
};

struct TweenState {
    std::uint32_t ownerSlot = 0, ownerGeneration = 0;
    const Object* owner = nullptr;
    // Counts the tweens this state has run: a finished state is reused, and a handle of an earlier
    // tween must not reach the later one.
    std::uint32_t generation = 0;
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
    TweenPayload payload;
    bool OwnerAlive() const;
};

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<TweenState>& s) : state(s), generation(s ? s->generation : 0) {}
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
    // The state while it still belongs to this handle's tween.
    std::shared_ptr<TweenState> Lock() const;

    std::weak_ptr<TweenState> state;
    std::uint32_t generation = 0;
};

class TweenService {
public:
    TweenHandle Add(const Object* owner, float duration, std::function<void()> captureStart,
                    std::function<void(float)> apply);
    // A tween driven by `payload` (read and write both set).
    TweenHandle Add(const Object* owner, float duration, const TweenPayload& payload);
    void Advance(float deltaTime, float unscaledDeltaTime);
    void KillOwnedBy(const Object* owner, bool complete);
    std::size_t ActiveCount() const;
    void Clear() {
        tweens.clear();
        spare.clear();
    }

private:
    // A fresh state, taken from the spare ones when there is one.
    std::shared_ptr<TweenState> NewState(const Object* owner, float duration);
    void Step(TweenState& t, float dt);
    void Finish(TweenState& t);
    std::vector<std::shared_ptr<TweenState>> tweens;
    std::vector<std::shared_ptr<TweenState>> spare;  // finished states, their closures released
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
