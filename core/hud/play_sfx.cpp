/*
 * Sets volume and pitch afresh for each play, so a changed effect volume counts from the next one.
 */
#include "core/hud/play_sfx.h"

#include "platform/engine/random.h"
#include "profile/data.h"

namespace quillet {

void PlaySfx::Play() {
    // Scaled from initialVolume, not from the last volume, so repeated plays do not compound.
    source.volume = initialVolume * Data::VolumeEffect();
    source.pitch = Random::Range(minPitch, maxPitch);
    if (source.clip) source.PlayOneShot(source.clip);
}

void PlaySfx::OnEnable() {
    if (playOnAwake) Play();
}

}  // namespace quillet
