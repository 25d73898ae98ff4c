/*
 * Plays clips by computing a pose from the clock. ClipPlayer holds the clock and a pointer to the
 * clip, and the functions in Clips build the closures it samples. A pose depends on the time and
 * not on the previous frame, so uneven frames add no drift. ScaleTo also needs its begin to have
 * run, which Start does before the first sample.
 */
#include "platform/ui/animation_clip.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

#include <cmath>

namespace quillet {

// The loop argument decides; the clip's own loop flag is not read here. Sampling at 0 shows the
// first pose without waiting for Advance.
void ClipPlayer::Start(const AnimationClip& c, GameObject& target, bool loop) {
    clip = &c;
    clock = 0;
    looping = loop;
    if (clip->begin) clip->begin(target);
    if (clip->sample) clip->sample(target, 0);
}

bool ClipPlayer::Advance(GameObject& target, float seconds) {
    if (!clip) return false;
    clock += seconds;
    if (looping && clip->length > 0) {
        // The remainder is kept, so the rhythm holds: with length 0.5, a clock of 0.45 advanced by
        // 0.1 continues at 0.05.
        clock = std::fmod(clock, clip->length);
        if (clip->sample) clip->sample(target, clock);
        return false;
    }
    if (clock < clip->length) {
        if (clip->sample) clip->sample(target, clock);
        return false;
    }
    const AnimationClip* finished = clip;
    // Cleared before the last sample, so a clip started from inside it is not wiped out. That
    // sample uses the exact length, however far the clock overshot.
    clip = nullptr;
    if (finished->sample) finished->sample(target, finished->length);
    return true;
}

void SetObjectAlpha(GameObject& object, float alpha) {
    if (auto* group = object.GetComponent<CanvasGroup>()) {
        group->alpha = alpha;
        return;
    }
    // Without a group only this object's own graphics change, not its children's.
    for (auto& c : object.components())
        if (auto* g = c->As<Graphic>()) g->color.a = alpha;
}

namespace Clips {

AnimationClip ScalePunch(float peak, float length) {
    AnimationClip clip;
    clip.length = length;
    clip.sample = [peak, length](GameObject& o, float t) {
        // With peak 1.2 the sine is 1 halfway, giving scale 1.2, and returns to 0 at the end,
        // giving 1.
        const float s = 1 + (peak - 1) * std::sin(Mathf::PI * Mathf::Clamp01(length > 0 ? t / length : 1));
        o.transform().localScale = {s, s};
    };
    return clip;
}

AnimationClip ScaleTo(Vector2 scale, float length, Ease ease) {
    // Shared because begin writes it and sample reads it. Copies of the clip share it too, so
    // objects animated at the same time each need their own ScaleTo.
    auto start = std::make_shared<Vector2>();
    AnimationClip clip;
    clip.length = length;
    clip.begin = [start](GameObject& o) { *start = o.transform().localScale; };
    clip.sample = [start, scale, length, ease](GameObject& o, float t) {
        const float p = Evaluate(ease, Mathf::Clamp01(length > 0 ? t / length : 1));
        o.transform().localScale = Vector2::Lerp(*start, scale, p);
    };
    return clip;
}

AnimationClip Blink(float minAlpha, float period) {
    AnimationClip clip;
    clip.length = period;
    clip.loop = true;
    clip.sample = [minAlpha, period](GameObject& o, float t) {
        // The cosine gives alpha 1 at time 0, minAlpha at half the period and 1 again at the end,
        // so the loop wraps without a jump.
        const float wave = 0.5f + 0.5f * std::cos(2 * Mathf::PI * (period > 0 ? t / period : 0));
        SetObjectAlpha(o, Mathf::Lerp(minAlpha, 1, wave));
    };
    return clip;
}

AnimationClip Fade(float from, float to, float length, Ease ease) {
    AnimationClip clip;
    clip.length = length;
    clip.sample = [from, to, length, ease](GameObject& o, float t) {
        SetObjectAlpha(o, Mathf::Lerp(from, to, Evaluate(ease, Mathf::Clamp01(length > 0 ? t / length : 1))));
    };
    return clip;
}

AnimationClip Pose(Vector2 scale, float alpha) {
    AnimationClip clip;
    // Length stays 0, so a player applies the pose in Start and finishes on the next Advance.
    clip.sample = [scale, alpha](GameObject& o, float) {
        o.transform().localScale = scale;
        SetObjectAlpha(o, alpha);
    };
    return clip;
}

}  // namespace Clips
}  // namespace quillet
