#pragma once
// The vibration switch: shows GameData::HapticOff (the knob right and teal while vibration is on,
// left and grey while it is off) and flips it on a tap. Redraws run in unscaled time, so the switch
// moves while the game is paused.
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"

#include <array>
#include <string>

namespace quillet {

class Image;

class Switch final : public Component {
public:
    static constexpr float KnobOnX = 42.3f;
    static constexpr float KnobOffX = -42.3f;

    Ref<Image> icon;
    // Index 0 for vibration off, 1 for on.
    std::array<std::string, 2> spriteIcon{"icon_vibration", "icon_vibration"};
    Ref<GameObject> stwitchButton;  // the knob
    Ref<Image> imageHandle;
    Ref<Image> imageBg;

    void Redraw();
    // A tap: flips HapticOff and redraws.
    void Flip();

protected:
    void Start() override;

private:
    Connection click;
};

}  // namespace quillet
