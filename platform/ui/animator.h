#pragma once
// Plays named triggers ("Land", "Merge", "Blink", "Default", "Big", ...) as procedural clips
// registered on this animator. A trigger starts its clip at once, from the beginning; a trigger set
// while the object is inactive plays when it becomes active; an unknown trigger is ignored.
#include "platform/engine/component.h"
#include "platform/ui/animation_clip.h"

#include <deque>
#include <string>
#include <string_view>

namespace quillet {

class Animator : public Component {
public:
    float speed = 1;
    bool unscaledTime = false;  // true: plays on while the game is paused

    // The clip `trigger` plays (replaces an earlier one of the same name).
    void AddClip(std::string trigger, AnimationClip clip);
    bool HasClip(std::string_view trigger) const;
    void SetTrigger(std::string_view trigger);
    // Forgets a trigger still waiting for the object to become active.
    void ResetTrigger(std::string_view trigger);
    // The trigger whose clip plays now (or played last), empty before the first.
    const std::string& currentState() const { return current; }
    bool isPlaying() const { return player.isPlaying(); }

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Entry {
        std::string trigger;
        AnimationClip clip;
    };
    Entry* Find(std::string_view trigger);
    void Play(Entry& entry);

    std::deque<Entry> clips;  // a deque: playing clips keep their address when more are added
    ClipPlayer player;
    std::string current;
    std::string pending;
};

}  // namespace quillet
