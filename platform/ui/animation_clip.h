#pragma once
// Small procedural animation clips: a function of time over an object (its transform, images and
// opacity), with a length and a loop flag, and the player that advances one.
#include "platform/engine/easing.h"
#include "platform/engine/math.h"

#include <functional>
#include <memory>

namespace quillet {

class GameObject;

struct AnimationClip {
    float length = 0;  // seconds; 0: a pose applied once
    bool loop = false;
    // Called when the clip starts (to read start values), then with the time from 0 to length.
    std::function<void(GameObject&)> begin;
    std::function<void(GameObject&, float time)> sample;
};

// Plays one clip on one object. The clip must stay where it is while it plays.
class ClipPlayer {
public:
    void Start(const AnimationClip& clip, GameObject& target, bool loop);
    // Advances by `seconds`; true on the call where a non-looping clip reaches its end.
    bool Advance(GameObject& target, float seconds);
    void Stop() { clip = nullptr; }
    bool isPlaying() const { return clip != nullptr; }

private:
    const AnimationClip* clip = nullptr;
    float clock = 0;
    bool looping = false;
};

// Opacity of an object: its CanvasGroup when it has one, else every graphic on it.
void SetObjectAlpha(GameObject& object, float alpha);

// Ready-made clips for the common triggers.
namespace Clips {
// Scale 1 → peak → 1 (a landing or merging bump).
AnimationClip ScalePunch(float peak, float length);
// From the scale at the start to `scale` (a field growing or shrinking).
AnimationClip ScaleTo(Vector2 scale, float length, Ease ease = Ease::OutQuad);
// Opacity from 1 down to minAlpha and back, once per period, for ever.
AnimationClip Blink(float minAlpha, float period);
// Opacity from `from` to `to` (a flash or a fade).
AnimationClip Fade(float from, float to, float length, Ease ease = Ease::Linear);
// Scale and opacity set at once (the resting pose).
AnimationClip Pose(Vector2 scale, float alpha);
}  // namespace Clips

}  // namespace quillet
