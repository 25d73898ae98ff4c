#pragma once
// The sound-effects switch: the stored preference "Sfx" (1 on, 0 off, default on), applied as a mixer
// snapshot and an icon whenever the switch starts and after every ChangeState.
#include "platform/engine/component.h"

#include <string>
#include <string_view>

namespace quillet {

class Image;

class SfxButton : public Component {
public:
    static constexpr std::string_view PrefsKey = "Sfx";

    struct State {
        std::string snapshot;  // mixer snapshot
        std::string sprite;    // icon picture
    };

    Ref<Image> icon;
    State sfxOn{"SfxOn", "icon_sound"};
    State sfxOff{"SfxOff", "icon_sound_off"};

    static bool IsOn();
    static void SetIsOn(bool on);

    // Flips the switch (wired to its button in the scene).
    void ChangeState();

protected:
    void Start() override;

private:
    void Apply();
};

}  // namespace quillet
