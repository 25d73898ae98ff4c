#pragma once
// Keyboard play of the block-placing game: Tab or 1–3 picks a slot, the arrow keys move its figure
// over the field (the cells it would cover light up, dimmed where it does not fit), Enter drops it
// there and Escape puts it back. The picked slot is framed.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

#include <array>

namespace quillet {

class GameController1010;

class BlocksKeyboard : public Component {
public:
    Ref<GameController1010> game;

    int PickedSlot() const { return slot; }
    Vector2Int Anchor() const { return anchor; }

protected:
    void Start() override;
    void Update() override;

private:
    void Pick(int index);
    void PickNext();
    void PutBack();
    void MoveBy(Vector2Int delta);
    void Show();

    std::array<Ref<GameObject>, 4> cellMarks;
    Ref<GameObject> slotFrame;
    int slot = -1;
    Vector2Int anchor;
};

}  // namespace quillet
