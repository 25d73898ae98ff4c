#pragma once
// Stand-in for a skeletal animation view: named animations played on tracks, in a skin. Each
// (skin, animation) pair is a procedural clip registered on the view; a clip registered for the
// empty skin serves every skin that has none of its own. The set-up pose is the object's transform
// and opacity when the view was created.
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/ui/animation_clip.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

class SkeletonView : public Component {
public:
    static constexpr int kMaxTracks = 4;

    float timeScale = 1;
    // A non-looping animation reached its end: the animation's name.
    Event<const std::string&> animationComplete;

    void AddAnimation(std::string skin, std::string animation, AnimationClip clip);
    void SetSkin(std::string_view skin);
    const std::string& skin() const { return skinName; }
    // Back to the pose the object had when the view was created.
    void SetToSetupPose();
    // False (and a warning) when the skin has no such animation or the track is out of range.
    bool SetAnimation(int track, std::string_view animation, bool loop);
    void ClearTrack(int track);
    void ClearTracks();
    bool IsPlaying(int track) const;
    // The animation on a track, empty when none plays.
    const std::string& CurrentAnimation(int track) const;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Entry {
        std::string skin, animation;
        AnimationClip clip;
    };
    struct Track {
        ClipPlayer player;
        std::string animation;
    };
    const Entry* Find(std::string_view animation) const;

    std::deque<Entry> entries;
    Track tracks[kMaxTracks];
    std::string skinName;
    Vector2 setupPosition, setupScale{1, 1};
    float setupRotation = 0;
    std::vector<Color> setupColors;  // of the graphics on the object, in component order
    float setupGroupAlpha = 1;
};

}  // namespace quillet
