#pragma once
// A falling game's counters and theme colours: the score of its game (grouped digits)
// and the stars collected in it, rewritten when they change; the backdrop, the field frame, the
// preview plate and the captions recoloured whenever the theme changes. Nothing runs per frame.
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"

#include <memory>
#include <vector>

namespace quillet {

class GameState;
class Image;
class Text;
struct ThemePreset;

class FallingHud : public Component {
public:
    Ref<Text> score;
    Ref<Text> stars;
    Ref<Image> background;    // takes the theme's background colour and picture
    Ref<Image> field;         // takes the field colour
    Ref<Image> plate;         // the preview's plate: the empty-cell colour
    std::vector<Ref<Text>> captions;  // take the text colour, as do the two counters

    // Shows `value` as the score until the state's score changes again (the game shows the score of
    // a landing that is still resolving this way).
    void ShowScore(int value);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Follows the state of its own game (also while that game is only looked at, locked), as the game
    // registers its state when it starts.
    void Refresh();
    void ShowScore();
    void ApplyTheme(const ThemePreset& theme);

    std::shared_ptr<GameState> state;
    Connection progressUpdate, stateUpdate, themeChanged;
};

}  // namespace quillet
