/*
 * Turns presses, drags and keyboard moves into motion of the offered piece through its PieceDrag.
 * A press counts if the game accepts input when it starts; the drag and release after it look only
 * at the pressed flag. Init must have built the cell before SetState has an effect, and State
 * reports empty slots until then.
 */
#include "games/rings/next_ring_controller.h"

#include "core/contract/hosted_game.h"
#include "core/motion/piece_drag.h"
#include "games/rings/rings_controller.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"

namespace quillet {

void NextRingController::Init(const std::string& ringTemplate, Vector2 cellSize) {
    GameObject* cell = Resources::Instantiate(ringTemplate, &gameObject());
    if (!cell) return;
    auto& rect = cell->transform();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.anchoredPosition = {0, 0};
    rect.sizeDelta = cellSize;
    ringsController = cell->GetComponent<RingsController>();
}

void NextRingController::SetState(int index, int value) {
    if (auto* cell = ringsController.Get()) cell->Merge(index, value);
}

RingsRules::Slots NextRingController::State() const {
    const auto* cell = ringsController.Get();
    return cell ? cell->ringStates : RingsRules::EmptySlots;
}

void NextRingController::Clear() {
    // A PointerUp listener may call this while OnPointerUp is still running; the flag then stops
    // that method from flying the destroyed piece home.
    cleared = true;
    Destroy(&gameObject());
}

void NextRingController::HoldOver(Vector2 canvasPosition) {
    PieceDrag* piece = drag.Get();
    if (!piece) return;
    // The drag floats the piece verticalOffset above the point it is given; held by keys it sits on
    // the cell itself.
    const Vector2 point = piece->PointerPoint(canvasPosition) - Vector2{0, piece->verticalOffset};
    if (piece->IsLifted())
        piece->Follow(point);
    else
        piece->Lift(point);
}

void NextRingController::PutBack() {
    // With the flag down, a later release of the same press raises no PointerUp either.
    pressed = false;
    if (PieceDrag* piece = drag.Get()) piece->FlyHome();
}

bool NextRingController::IsLifted() const {
    const PieceDrag* piece = drag.Get();
    return piece && piece->IsLifted();
}

void NextRingController::OnPointerDown(PointerEventData& eventData) {
    if (const HostedGame* owner = game.Get(); owner && !owner->AcceptsInput()) return;
    pressed = true;
    // Listeners run before this press lifts the piece.
    PointerDown.Emit(*this);
    if (PieceDrag* piece = drag.Get()) piece->Lift(piece->PointerPoint(eventData.position));
}

void NextRingController::OnDrag(PointerEventData& eventData) {
    if (!pressed) return;
    if (PieceDrag* piece = drag.Get()) piece->Follow(piece->PointerPoint(eventData.position));
}

void NextRingController::OnPointerUp(PointerEventData&) {
    // Testing and clearing in one step lets an accepted press raise PointerUp at most once.
    if (!std::exchange(pressed, false)) return;
    PointerUp.Emit(*this);
    if (cleared) return;  // taken: it goes with the frame
    if (PieceDrag* piece = drag.Get()) piece->FlyHome();
}

}  // namespace quillet
