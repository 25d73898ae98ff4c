#pragma once
// Gives the scene's clear colour the current theme's background colour, and again on every theme
// change. The engine draws canvases only and has no camera object: the clear colour is the
// backdrop graphic at the back of the scene's lowest canvas, which carries this component.
#include "core/themes/theme_data.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace quillet {

class SetCameraColor : public Component {
public:
    void UpdateColor(const ThemePreset& theme);

protected:
    void Start() override;

private:
    Connection themeChanged;
};

}  // namespace quillet
