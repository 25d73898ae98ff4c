#pragma once
// An on/off switch of a stored setting (the knob right and teal while on, left and grey while off)
// that flips it on a tap; by default the vibration (GameData::HapticOff). Redraws run in unscaled
// time, so the switch moves while the game is paused.
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "profile/game_data.h"

#include <array>
#include <functional>
#include <string>

namespace quillet {

class Image;

class Switch final : public Component {
public:
    static constexpr float KnobOnX = 42.3f;
    static constexpr float KnobOffX = -42.3f;

    std::function<bool()> isOn = [] { return !GameData::HapticOff(); };
    std::function<void(bool)> setOn = [](bool on) { GameData::SetHapticOff(!on); };
    Ref<Image> icon;
    // Index 0 for off, 1 for on.
    std::array<std::string, 2> spriteIcon{"icon_vibration", "icon_vibration"};
    Ref<GameObject> stwitchButton;  // the knob
    Ref<Image> imageHandle;
    Ref<Image> imageBg;

    void Redraw();
    // A tap: flips the setting and redraws.
    void Flip();

protected:
    void Start() override;

private:
    Connection click;
};

}  // namespace quillet
