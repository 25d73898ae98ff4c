/*
 * Plays registered clips on a fixed set of tracks and can put the object back into the pose stored
 * at Awake. SetAnimation looks the clip up for the current skin, notes its name on the track and
 * starts the track's player. Update then advances the playing tracks and emits the name of each
 * clip that finishes.
 */
#include "platform/ui/skeleton_view.h"

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

#include <spdlog/spdlog.h>

namespace quillet {

void SkeletonView::Awake() {
    const RectTransform& t = transform();
    setupPosition = t.anchoredPosition;
    setupScale = t.localScale;
    setupRotation = t.localRotation;
    setupColors.clear();
    for (auto& c : gameObject().components())
        if (auto* g = c->As<Graphic>()) setupColors.push_back(g->color);
    if (auto* group = GetComponent<CanvasGroup>()) setupGroupAlpha = group->alpha;
}

// Registering a pair again replaces its clip in place. Tracks remember only the animation name, so
// a track playing that name from another skin is stopped too. Adding at the end of a deque does
// not move the entries already there, so clips handed to players keep their address.
void SkeletonView::AddAnimation(std::string skin, std::string animation, AnimationClip clip) {
    for (auto& e : entries)
        if (e.skin == skin && e.animation == animation) {
            for (auto& track : tracks)
                if (track.animation == animation) track.player.Stop();
            e.clip = std::move(clip);
            return;
        }
    entries.push_back({std::move(skin), std::move(animation), std::move(clip)});
}

// Affects later lookups only; a track already playing goes on with the clip it was started with.
void SkeletonView::SetSkin(std::string_view skin) { skinName = skin; }

// The tracks keep running, so a clip still playing can change the pose again at the next Update.
void SkeletonView::SetToSetupPose() {
    RectTransform& t = transform();
    t.anchoredPosition = setupPosition;
    t.localScale = setupScale;
    t.localRotation = setupRotation;
    std::size_t i = 0;
    // `i` counts graphics, not components, so colours pair up only while the graphics keep their
    // Awake order. With two colours stored, a third graphic added last keeps its own.
    for (auto& c : gameObject().components())
        if (auto* g = c->As<Graphic>(); g && i < setupColors.size()) g->color = setupColors[i++];
    if (auto* group = GetComponent<CanvasGroup>()) group->alpha = setupGroupAlpha;
}

const SkeletonView::Entry* SkeletonView::Find(std::string_view animation) const {
    const Entry* shared = nullptr;
    for (auto& e : entries) {
        if (e.animation != animation) continue;
        if (e.skin == skinName) return &e;
        // Only remembered, because an entry of the skin itself may still follow; registration
        // order therefore does not decide between the two.
        if (e.skin.empty()) shared = &e;
    }
    return shared;
}

bool SkeletonView::SetAnimation(int track, std::string_view animation, bool loop) {
    if (track < 0 || track >= kMaxTracks) {
        spdlog::warn("SkeletonView '{}': track {} is out of range 0..{}", name(), track, kMaxTracks - 1);
        return false;
    }
    const Entry* e = Find(animation);
    if (!e) {
        spdlog::warn("SkeletonView '{}': no animation '{}' in skin '{}'", name(), animation, skinName);
        return false;
    }
    tracks[track].animation = e->animation;
    tracks[track].player.Start(e->clip, gameObject(), loop);
    return true;
}

void SkeletonView::ClearTrack(int track) {
    if (track < 0 || track >= kMaxTracks) return;
    tracks[track].player.Stop();
    tracks[track].animation.clear();
}

void SkeletonView::ClearTracks() {
    for (int i = 0; i < kMaxTracks; ++i) ClearTrack(i);
}

bool SkeletonView::IsPlaying(int track) const {
    return track >= 0 && track < kMaxTracks && tracks[track].player.isPlaying();
}

const std::string& SkeletonView::CurrentAnimation(int track) const {
    static const std::string none;
    return track >= 0 && track < kMaxTracks && tracks[track].player.isPlaying() ? tracks[track].animation : none;
}

void SkeletonView::Update() {
    const float dt = Time::deltaTime() * timeScale;
    for (auto& track : tracks) {
        if (!track.player.isPlaying()) continue;
        if (!track.player.Advance(gameObject(), dt)) continue;
        const std::string finished = track.animation;  // a listener may start another one here
        animationComplete.Emit(finished);
        // A listener may have destroyed this view, so the remaining tracks are left alone.
        if (IsMarkedDestroyed()) return;
    }
}

}  // namespace quillet
