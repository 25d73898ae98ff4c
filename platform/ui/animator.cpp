/*
 * Maps trigger names to clips and plays one at a time through its ClipPlayer. SetTrigger plays at
 * once on an active object and otherwise stores the name, which OnEnable picks up later. Update
 * moves the running clip on each frame.
 */
#include "platform/ui/animator.h"

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"

namespace quillet {

Animator::Entry* Animator::Find(std::string_view trigger) {
    for (auto& e : clips)
        if (e.trigger == trigger) return &e;
    return nullptr;
}

void Animator::AddClip(std::string trigger, AnimationClip clip) {
    if (Entry* e = Find(trigger)) {
        // The player points at the clip about to be overwritten, so it must let go first.
        if (current == trigger) player.Stop();
        e->clip = std::move(clip);
        return;
    }
    clips.push_back({std::move(trigger), std::move(clip)});
}

bool Animator::HasClip(std::string_view trigger) const {
    for (auto& e : clips)
        if (e.trigger == trigger) return true;
    return false;
}

void Animator::SetTrigger(std::string_view trigger) {
    Entry* e = Find(trigger);
    if (!e) return;
    if (!isActiveAndEnabled()) {
        // One name is kept, so a later trigger replaces an earlier waiting one.
        pending = trigger;
        return;
    }
    Play(*e);
}

void Animator::ResetTrigger(std::string_view trigger) {
    if (pending == trigger) pending.clear();
}

void Animator::OnEnable() {
    if (pending.empty()) return;
    std::string trigger = std::move(pending);
    // A moved-from string has no guaranteed content, hence the explicit clear.
    pending.clear();
    if (Entry* e = Find(trigger)) Play(*e);
}

void Animator::Play(Entry& entry) {
    current = entry.trigger;
    player.Start(entry.clip, gameObject(), entry.clip.loop);
}

void Animator::Update() {
    if (!player.isPlaying()) return;
    const float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    player.Advance(gameObject(), dt * speed);
}

}  // namespace quillet
