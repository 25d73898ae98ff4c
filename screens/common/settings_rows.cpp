/*
 * Assembles the sound and vibration controls from the shared widgets, then hands the parts to the
 * AudioBar or Switch that drives them. Each driver sits on the same object as the Slider or Button
 * it works with.
 */
#include "screens/common/settings_rows.h"

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "screens/common/screen_style.h"
#include "screens/common/screen_widgets.h"
#include "screens/common/switch.h"

namespace quillet::screen {

AudioBar* VolumeRow(GameObject* parent, std::string name, const char* icon, AudioBar::SliderType type,
                    const VolumeRowDef& def) {
    GameObject* row = Box(parent, std::move(name), def.anchor, def.position, {def.width, 100});
    // With the default spacing the icon spans 5 to 95 units of the 740 wide row and the bar 150 to
    // 710.
    Image* picture = Picture(row, "Icon", icon, Color::White(), {0, 0.5f}, {def.iconX, 0}, {90, 90});
    // The mark is a child of the icon, pinned near its lower right corner, so it moves with the
    // icon.
    Image* mute = Picture(&picture->gameObject(), "Muted", "icon_close", style::Hex(style::Pink), {1, 0}, {-8, 8},
                          {44, 44});
    Slider* slider = Bar(row, "Bar", style::Teal, {0, 0.5f}, {def.barX, 0}, {def.barWidth, 56}, true);
    auto* bar = slider->gameObject().AddComponent<AudioBar>();
    bar->sliderType = type;
    bar->slider = slider;
    bar->audioIcon = picture;
    bar->iconMude = &mute->gameObject();
    bar->colorOn = Color::White();
    bar->colorMute = style::Hex(style::TextMuted);
    return bar;
}

Switch* SwitchTrack(GameObject* parent, Vector2 anchor, Vector2 position) {
    GameObject* track = Box(parent, "Switch", anchor, position, {180, 90});
    Image* background = track->AddComponent<Image>();
    background->sprite = "bar_bg";
    // The Button must be on the track itself, because Switch::Start looks for it on its own
    // object.
    track->AddComponent<Button>()->targetGraphic = background;
    // The knob is built in the on position; Switch::Start then redraws it to match the stored
    // setting.
    Image* knob = Picture(track, "Knob", "circle", Color::White(), {0.5f, 0.5f}, {Switch::KnobOnX, 0}, {76, 76});
    auto* vibration = track->AddComponent<Switch>();
    vibration->stwitchButton = &knob->gameObject();
    vibration->imageHandle = knob;
    vibration->imageBg = background;
    return vibration;
}

}  // namespace quillet::screen
