#pragma once
// The profile widget of the home screen: the chosen icon, the nickname, the level and the experience
// bar. Hidden (inactive, transparent) until SetMyInfo fills it.
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace quillet {

class CanvasGroup;
class Image;
class Slider;
class Text;

class MyInfo final : public Component {
public:
    static constexpr float ShowSeconds = 0.25f;

    Ref<Image> imageIcon;
    Ref<Text> textName;
    Ref<Text> textLv;
    Ref<Slider> slider;
    Ref<CanvasGroup> canvasGroup;

    // Fills the widget from the profile store and fades it in.
    void SetMyInfo();

protected:
    void Awake() override;
};

}  // namespace quillet
