/*
 * Keeps no on/off field: the stored preference is the state, and Apply reads it back to choose the
 * snapshot and icon.
 */
#include "core/hud/sfx_button.h"

#include "platform/audio/audio_system.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/image.h"

namespace quillet {

bool SfxButton::IsOn() { return PlayerPrefs::GetInt(PrefsKey, 1) == 1; }

// Only stores the choice; the mixer and icon follow at the next Apply.
void SfxButton::SetIsOn(bool on) { PlayerPrefs::SetInt(PrefsKey, on ? 1 : 0); }

void SfxButton::Start() { Apply(); }

void SfxButton::ChangeState() {
    SetIsOn(!IsOn());
    Apply();
}

void SfxButton::Apply() {
    const State& state = IsOn() ? sfxOn : sfxOff;
    AudioSystem::TransitionTo(state.snapshot, 0);
    if (icon) icon->sprite = state.sprite;
}

}  // namespace quillet
