#pragma once
// Keyboard play on a field: a highlight over one cell, moved by the arrow keys, and Enter or Space
// to choose that cell (the game decides what choosing means: select, move, tap). The highlight
// appears with the first key press and stays hidden for pointer players.
//
// Set `game` (for the field and its geometry) and `onChoose`; the cursor adds its highlight to the
// game's field when it starts. Keys are ignored while the game takes no input (over, locked in the
// selector, or paused for any reason).
#include "platform/engine/component.h"
#include "platform/engine/math.h"

#include <functional>
#include <string>

namespace quillet {

class BaseGameController;

class FieldCursor : public Component {
public:
    Ref<BaseGameController> game;
    std::function<void(Vector2Int)> onChoose;
    std::string highlightSprite = "brick_glow";

    Vector2Int Cell() const { return cell; }
    bool IsShown() const { return shown; }
    // Moves the cursor by `delta` cells, staying inside the field, and shows it.
    void MoveBy(Vector2Int delta);

protected:
    void Start() override;
    void Update() override;

private:
    void Place();

    Ref<GameObject> highlight;
    Vector2Int cell;
    bool shown = false;
};

}  // namespace quillet
