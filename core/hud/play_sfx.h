#pragma once
// Plays a sound effect once at a random pitch between minPitch and maxPitch, at initialVolume times
// the player's effect volume; also whenever it is enabled, if playOnAwake.
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"

namespace quillet {

class PlaySfx : public Component {
public:
    AudioSource source{AudioGroup::Sfx};  // its clip is the effect
    float minPitch = 1;
    float maxPitch = 1;
    bool playOnAwake = true;
    float initialVolume = 1;

    void Play();

protected:
    void OnEnable() override;
};

}  // namespace quillet
