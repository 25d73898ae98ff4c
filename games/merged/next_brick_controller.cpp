/*
 * Sorts a press into a tap or a drag and moves the piece to match. OnPointerDown starts the press
 * as a tap, and OnBeginDrag makes it a drag. OnPointerUp then either starts a turn and emits
 * PointerClick, or emits PointerUp and sends the piece home if its bricks are still there.
 * quarterTurns runs ahead of the angle on screen while a turn animates, so methods that need
 * settled geometry call SnapTurn first.
 */
#include "games/merged/next_brick_controller.h"

#include "core/contract/hosted_game.h"
#include "core/motion/move_helper.h"
#include "core/motion/piece_drag.h"
#include "games/merged/merged_brick.h"
#include "platform/engine/game_object.h"

#include <array>
#include <cmath>

namespace quillet {

void NextBrickController::ResetPosition() {
    // Ends a running turn first; otherwise its sequences could go on rotating the piece after the
    // angle is zeroed. The bricks' own angles are left to ResetBricksRotation.
    SnapTurn();
    quarterTurns = 0;
    transform().localRotation = 0;
    if (PieceDrag* piece = drag.Get()) piece->ResetPosition();
}

void NextBrickController::ResetBricksRotation() {
    for (const auto& brick : bricks)
        if (brick) brick->transform().localRotation = 0;
}

bool NextBrickController::Turn() {
    if (isAnimating || bricks.empty()) return false;
    isAnimating = true;
    // Advanced before the angles are read, so both targets belong to the end of this turn. From 0
    // to 1 the piece goes to -90 and the bricks to +90, which cancel out.
    quarterTurns = (quarterTurns + 1) % 4;
    const float bricksDegrees = -PieceDegrees();
    brickTurns.clear();
    for (const auto& brick : bricks)
        if (brick) brickTurns.push_back(StartSequence(MoveHelper::DoRotation(Ref<GameObject>(&brick->gameObject()), bricksDegrees, nullptr)));
    pieceTurn = StartSequence(MoveHelper::DoRotation(Ref<GameObject>(&gameObject()), PieceDegrees(), [this] {
        isAnimating = false;
        isRotating = false;
    }));
    return true;
}

void NextBrickController::SnapTurn() {
    if (!isAnimating) return;
    // The sequences stop before the final angles are written, so that no later step overwrites
    // them.
    StopSequence(pieceTurn);
    for (const auto& handle : brickTurns) StopSequence(handle);
    brickTurns.clear();
    transform().localRotation = PieceDegrees();
    for (const auto& brick : bricks)
        if (brick) brick->transform().localRotation = -PieceDegrees();
    isAnimating = false;
}

Vector2 NextBrickController::PointerPoint(Vector2 canvasPosition) const {
    const PieceDrag* piece = drag.Get();
    if (!piece) return canvasPosition;
    std::array<Vector2, 8> positions{};
    std::size_t count = 0;
    for (const auto& brick : bricks)
        if (brick && count < positions.size()) positions[count++] = brick->transform().anchoredPosition;
    const float lowest = PieceDrag::LowestBrickY(transform().localRotation, {positions.data(), count});
    return piece->PointerPoint(canvasPosition, lowest);
}

void NextBrickController::HoldOver(Vector2 canvasPosition) {
    PieceDrag* piece = drag.Get();
    if (!piece || bricks.empty() || !bricks.front()) return;
    SnapTurn();
    // Where the piece's centre goes so that its first brick, at full scale and turned as it is,
    // sits on the point; the drag floats it verticalOffset higher than the point it is given.
    const Vector2 first = bricks.front()->transform().anchoredPosition;
    const float radians = transform().localRotation * Mathf::PI / 180.0f;
    // Plain 2D rotation of the brick's offset. With the brick at (40, 0) and the piece at -90
    // degrees, the result is (0, -40), so the centre has to go 40 above the point.
    const Vector2 turned{first.x * std::cos(radians) - first.y * std::sin(radians),
                         first.x * std::sin(radians) + first.y * std::cos(radians)};
    const Vector2 point = piece->PointerPoint(canvasPosition - turned) - Vector2{0, piece->verticalOffset};
    if (piece->IsLifted())
        piece->Follow(point);
    else
        piece->Lift(point);
}

void NextBrickController::PutBack() {
    pressed = false;
    isRotating = false;
    if (PieceDrag* piece = drag.Get()) piece->FlyHome();
}

bool NextBrickController::IsLifted() const {
    const PieceDrag* piece = drag.Get();
    return piece && piece->IsLifted();
}

void NextBrickController::OnPointerDown(PointerEventData&) {
    if (const HostedGame* owner = game.Get(); owner && !owner->AcceptsInput()) return;
    pressed = true;
    isRotating = true;
}

void NextBrickController::OnBeginDrag(PointerEventData& eventData) {
    if (!pressed || bricks.empty()) return;
    isRotating = false;
    SnapTurn();
    if (PieceDrag* piece = drag.Get()) piece->Lift(PointerPoint(eventData.position));
}

void NextBrickController::OnDrag(PointerEventData& eventData) {
    if (!pressed || isRotating) return;
    if (PieceDrag* piece = drag.Get()) piece->Follow(PointerPoint(eventData.position));
}

void NextBrickController::OnPointerUp(PointerEventData&) {
    // Clears the press whatever follows, and ignores a release whose press was refused or ended by
    // PutBack.
    if (!std::exchange(pressed, false) || bricks.empty()) return;
    if (std::exchange(isRotating, false)) {
        if (Turn()) PointerClick.Emit(*this);
        return;
    }
    PointerUp.Emit(*this);
    // Taken: the game emptied the piece and put it back at rest.
    if (bricks.empty()) return;
    if (PieceDrag* piece = drag.Get()) piece->FlyHome();
}

}  // namespace quillet
