#pragma once
// The piece of the rings game: one or two rings in a cell of its own that the player drags onto the
// field. Pressing lifts it above the finger (and the game shows where it fits), releasing hands it
// to the game, which takes it or lets it fly home. Dragging goes through the shared PieceDrag on the
// same object.
#include "games/rings/rings_rules.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/ui/pointer_handlers.h"

#include <string>

namespace quillet {

class HostedGame;
class PieceDrag;
class RingsController;

class NextRingController : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    Event<NextRingController&> PointerDown;
    Event<NextRingController&> PointerUp;

    // Set in the template.
    Ref<PieceDrag> drag;
    // The game it belongs to: no press counts while the game takes no input.
    Ref<HostedGame> game;
    // Made by Init.
    Ref<RingsController> ringsController;

    // Builds the piece's cell from the cell template `ringTemplate`, centred in the piece.
    void Init(const std::string& ringTemplate, Vector2 cellSize);
    void SetState(int index, int value);
    RingsRules::Slots State() const;
    // Destroys the piece.
    void Clear();

    // Keyboard play: held over the canvas point `canvasPosition` (lifted there first), or back home.
    void HoldOver(Vector2 canvasPosition);
    // Home, ending a drag too: the rest of that press moves nothing.
    void PutBack();
    // Out of its resting place: held by keys or dragged.
    bool IsLifted() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    bool pressed = false;
    bool cleared = false;
};

}  // namespace quillet
