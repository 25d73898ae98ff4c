#pragma once
// Shows the current theme's background picture and colour in the image of its own object, and again
// on every theme change.
#include "core/themes/theme_data.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace quillet {

class Image;

class SetThemeBackground : public Component {
public:
    Ref<Image> image;  // the image of its own object, looked up when it starts

    void UpdateColor(const ThemePreset& theme);

protected:
    void Start() override;

private:
    Connection themeChanged;
};

}  // namespace quillet
