#pragma once
// One figure slot of the block-placing game: the figure's bricks are its children, and the player
// drags the slot onto the field. It lifts above the finger on a press, follows while dragged, and on
// release raises PointerUp (the game may take the bricks) before it flies home. The motion is the
// shared PieceDrag on the same object.
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/ui/pointer_handlers.h"

#include <vector>

namespace quillet {

class HostedGame;
class NumberedBrick;
class PieceDrag;

class FigureController : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    // The game it belongs to: no press lifts and no drag moves the figure while the game takes no input.
    Ref<HostedGame> game;
    // The figure's bricks, in the order of the shape's offsets; empty for a used slot.
    std::vector<Ref<NumberedBrick>> bricks;
    // The end of a drag of a slot that holds bricks.
    Event<FigureController&> PointerUp;

    // The slot turns to `degrees` (counter-clockwise) and its bricks the other way, staying upright.
    void Rotate(float degrees);
    float Rotation() const;
    void ResetPosition();
    bool IsEmpty() const { return bricks.empty(); }
    // Lifted by a press and not yet let go.
    bool IsHeld() const { return held; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void Awake() override;
    // The back key during a drag sends the figure home; the rest of that drag moves nothing.
    void Update() override;

private:
    bool GameTakesInput() const;
    float LowestBrickY() const;
    PieceDrag* Drag();

    Ref<PieceDrag> drag;
    bool held = false;
};

}  // namespace quillet
