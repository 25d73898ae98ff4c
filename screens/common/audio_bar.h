#pragma once
// A volume bar: the slider on its own object sets the stored music or effect volume while it is
// dragged and applies it to the sound service; the icon shows the muted state. The music bar of the
// pause popup also tells the popup, which switches its track choice on and off with the music.
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/ui/pointer_handlers.h"

#include <functional>

namespace quillet {

class Image;
class Slider;

class AudioBar final : public Component, public IPointerUpHandler {
public:
    enum class SliderType { Effect = 0, Music = 1 };

    SliderType sliderType = SliderType::Effect;
    Ref<Slider> slider;  // the slider of its own object when unset
    Color colorMute{0.42f, 0.38f, 0.52f, 1};
    Color colorOn = Color::White();
    Ref<Image> audioIcon;
    Ref<GameObject> iconMude;
    // Told whether the music is on each time the icon follows the slider (the pause popup's track choice).
    std::function<void(bool musicOn)> onMusicOnOff;

    // The finger left the bar.
    void OnPointerUp(PointerEventData& eventData) override;
    // Applies a slider value as the player set it.
    void OnValueChanged(float value);
    void UpdateIcon();

protected:
    void Awake() override;

private:
    Connection valueChanged;
};

}  // namespace quillet
