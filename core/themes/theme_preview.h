#pragma once
// One tile of the theme picker: the theme's name and sample bricks in its button colours on its field
// colour; for a locked theme a lock and what remains to pay, beside the token of a token price or the
// ads icon of an ads price; check marks on the tile of the theme in force. Refreshes when it starts, when enabled, on every theme change or
// unlock, and when its theme is set.
#include "core/themes/theme_controller.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"

#include <vector>

namespace quillet {

class Button;
class GameObject;
class Image;
class Text;

class ThemePreview : public Component {
public:
    // Set in the tile's template.
    Ref<Button> button;
    std::vector<Ref<Image>> bricks;      // image i takes entry i of buttonColors
    std::vector<Ref<Image>> background;  // take fieldColor
    Ref<Text> title;
    Ref<Text> price;
    Ref<Image> ads;
    Ref<Image> token;
    Ref<Image> lock;
    std::vector<Ref<GameObject>> checkMarks;

    // Raised with the tile when it is clicked.
    Event<ThemePreview&> Click;

    const ThemeRef& Theme() const { return theme; }
    void SetTheme(ThemeRef value);
    void Refresh();

protected:
    void Start() override;
    void OnEnable() override;

private:
    ThemeRef theme;
    Connection click, themeChanged, themePurchased;
};

}  // namespace quillet
