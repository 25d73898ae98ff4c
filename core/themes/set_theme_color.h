#pragma once
// Colours the graphic (image or text) of its own object from the current theme, and again on every
// theme change: one of the theme's single colours, or an entry of one of its colour lists.
#include "core/themes/theme_data.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace quillet {

enum class ColorType { Text = 0, Background = 1, Field = 2, Label = 3, Sprite = 4, Empty = 5, Button = 6 };

class SetThemeColor : public Component {
public:
    ColorType colorType = ColorType::Text;
    int index = 0;        // entry of the list, for Label, Sprite and Button
    bool setAlpha = true;  // false: the graphic keeps its own alpha

    void UpdateColor(const ThemePreset& theme);

    // The colour `type` picks from `theme`; false for a type outside the table.
    static bool Pick(const ThemePreset& theme, ColorType type, int index, Color& out);

protected:
    void Start() override;

private:
    Connection themeChanged;
};

}  // namespace quillet
