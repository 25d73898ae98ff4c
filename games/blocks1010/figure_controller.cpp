/*
 * Turns pointer events and the Escape key into the motion of one slot, with `held` as the state
 * they share. A press sets the flag and lifts the figure, and drags move it only while the flag
 * stands. Release, Escape and ResetPosition each clear it, so whichever comes first ends the drag
 * and the later events do nothing.
 */
#include "games/blocks1010/figure_controller.h"

#include "core/bricks/numbered_brick.h"
#include "core/contract/hosted_game.h"
#include "core/motion/piece_drag.h"
#include "platform/engine/game_object.h"
#include "platform/input/input.h"

#include <array>

namespace quillet {

void FigureController::Awake() { drag = GetComponent<PieceDrag>(); }

PieceDrag* FigureController::Drag() {
    if (!drag) drag = GetComponent<PieceDrag>();
    return drag.Get();
}

void FigureController::Rotate(float degrees) {
    transform().localRotation = degrees;
    for (const auto& brick : bricks)
        if (brick) brick->transform().localRotation = -degrees;
}

float FigureController::Rotation() const { return transform().localRotation; }

void FigureController::ResetPosition() {
    held = false;
    if (PieceDrag* motion = Drag()) motion->ResetPosition();
}

bool FigureController::GameTakesInput() const {
    const HostedGame* owner = game.Get();
    return !owner || owner->AcceptsInput();
}

// Looks at no more than four bricks and skips empty references. The span covers just the entries
// filled in, so the zeroed rest of the array cannot pass for a brick at the slot's centre.
float FigureController::LowestBrickY() const {
    std::array<Vector2, 4> positions{};
    std::size_t count = 0;
    for (const auto& brick : bricks)
        if (brick && count < positions.size()) positions[count++] = brick->transform().anchoredPosition;
    return PieceDrag::LowestBrickY(Rotation(), std::span<const Vector2>(positions.data(), count));
}

void FigureController::OnPointerDown(PointerEventData& eventData) {
    PieceDrag* motion = Drag();
    if (!motion || bricks.empty() || !GameTakesInput()) return;
    held = true;
    motion->Lift(motion->PointerPoint(eventData.position, LowestBrickY()));
}

void FigureController::OnDrag(PointerEventData& eventData) {
    PieceDrag* motion = Drag();
    if (!motion || !held || !GameTakesInput()) return;
    motion->Follow(motion->PointerPoint(eventData.position, LowestBrickY()));
}

void FigureController::Update() {
    if (!held || !Input::UseKeyDown("Escape")) return;
    held = false;
    if (PieceDrag* motion = Drag(); motion && motion->IsLifted()) motion->FlyHome();
}

void FigureController::OnPointerUp(PointerEventData&) {
    if (!held) return;
    // Cleared before the event goes out, so that a placement run by the listener no longer counts
    // this slot as a held piece in HoldsPiece.
    held = false;
    if (!bricks.empty()) PointerUp.Emit(*this);
    // A taken figure has been reset by the game; a refused one flies back.
    if (PieceDrag* motion = Drag(); motion && motion->IsLifted()) motion->FlyHome();
}

}  // namespace quillet
