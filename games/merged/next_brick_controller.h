#pragma once
// The piece of the merged game: one or two bricks under the field. A tap turns it a quarter turn
// clockwise (its bricks turn back, so their numbers stay upright); a drag lifts it above the finger
// and a release hands it to the game, which takes the bricks or lets it fly home. Dragging goes
// through the shared PieceDrag on the same object; a drag that begins during a turn finishes the
// turn at once, so the bricks always lie on whole cells.
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/sequence.h"
#include "platform/ui/pointer_handlers.h"

#include <vector>

namespace quillet {

class HostedGame;
class MergedBrick;
class PieceDrag;

class NextBrickController : public Component,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IBeginDragHandler,
                            public IDragHandler {
public:
    // A tap (after the turn started), and the end of a drag.
    Event<NextBrickController&> PointerClick;
    Event<NextBrickController&> PointerUp;

    // Set in the template.
    Ref<PieceDrag> drag;
    // The game it belongs to: no press counts while the game takes no input.
    Ref<HostedGame> game;
    // The piece's bricks, children of the piece, in piece order.
    std::vector<Ref<MergedBrick>> bricks;

    // Quarter turns clockwise from rest (0 … 3), counting a turn still running as done.
    int QuarterTurns() const { return quarterTurns; }
    bool IsTurning() const { return isAnimating; }

    // At rest at once, not turned.
    void ResetPosition();
    // Every brick's own rotation back to none.
    void ResetBricksRotation();
    // A quarter turn clockwise, unless one is running; false when refused.
    bool Turn();

    // Keyboard play: the first brick held over the canvas point `canvasPosition` (lifted there
    // first), or the piece back home.
    void HoldOver(Vector2 canvasPosition);
    // Home, ending a drag too: the rest of that press moves nothing.
    void PutBack();
    // Out of its resting place: held by keys or dragged.
    bool IsLifted() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

private:
    // Ends a running turn where it was going.
    void SnapTurn();
    float PieceDegrees() const { return -90.0f * static_cast<float>(quarterTurns); }
    Vector2 PointerPoint(Vector2 canvasPosition) const;

    int quarterTurns = 0;
    bool isAnimating = false;  // a turn runs
    bool isRotating = false;   // the press is still a tap
    bool pressed = false;
    SequenceHandle pieceTurn;
    std::vector<SequenceHandle> brickTurns;
};

}  // namespace quillet
