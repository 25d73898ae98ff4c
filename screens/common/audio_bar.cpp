/*
 * Links a slider to the stored music or effect volume. A change is clamped to 0..1, stored, passed
 * on to the sound manager if there is one, and then shown by the icon.
 */
#include "screens/common/audio_bar.h"

#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "profile/data.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

namespace quillet {

void AudioBar::Awake() {
    if (!slider) slider = GetComponent<Slider>();
    Slider* bar = slider.Get();
    if (!bar) return;
    // The stored volume is set silently and before the subscription, so loading it is not handled
    // as a change by the player; that is why UpdateIcon is called directly.
    bar->SetValueWithoutNotify(sliderType == SliderType::Music ? Data::VolumeMusic() : Data::VolumeEffect());
    UpdateIcon();
    valueChanged = bar->onValueChanged.Subscribe(this, [this](float value) { OnValueChanged(value); });
}

void AudioBar::OnValueChanged(float value) {
    value = Mathf::Clamp01(value);
    auto* sound = SoundManager::Instance();
    if (sliderType == SliderType::Music) {
        Data::SetVolumeMusic(value);
        if (sound) sound->SetBgmVolume();
    } else {
        Data::SetVolumeEffect(value);
        if (sound) sound->SetEffectVolume();
    }
    UpdateIcon();
}

void AudioBar::OnPointerUp(PointerEventData&) {
    PlaySoundEffect(SoundList::sound_common_btn_in);
}

void AudioBar::UpdateIcon() {
    const Slider* bar = slider.Get();
    // A bar without a slider counts as muted.
    const bool muted = !bar || bar->value() <= 0;
    if (onMusicOnOff) onMusicOnOff(!muted);
    if (Image* icon = audioIcon.Get()) icon->color = muted ? colorMute : colorOn;
    if (GameObject* mark = iconMude.Get()) mark->SetActive(muted);
}

}  // namespace quillet
