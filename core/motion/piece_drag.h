#pragma once
// Drags a piece of a placement game (figures, pairs of bricks, rings): the piece lifts out of its
// resting place, floats `verticalOffset` above the finger while it follows it, and flies home after
// the release, smoothly from wherever it is drawn.
//
// How a game uses it: add a PieceDrag to the piece's own rectangle (the object that moves) beside the
// piece's pointer handlers, and drive it from them —
//   press or drag begin:  drag->Lift(drag->PointerPoint(event.position, lowestBrickY));
//   drag:                 drag->Follow(drag->PointerPoint(event.position, lowestBrickY));
//   release:              let the game try to take the bricks first, then drag->FlyHome().
// A refused drop thus flies back; after an accepted one the game empties the piece and calls
// ResetPosition(), so the next bricks appear at rest. `lowestBrickY` (LowestBrickY) puts the lowest
// brick, not the piece's centre, at the finger; pass 0 to hold the piece by its centre.
//
// The resting place and scale are read at Start (set them in the scene before that) and can be read
// again with CacheRestingPlace after a layout change. Motions use the shared 0.1 s lerp and scale
// helpers in game time, so a paused game holds the piece still.
#include "platform/engine/component.h"
#include "platform/engine/math.h"

#include <span>

namespace quillet {

class PieceDrag : public Component {
public:
    // How far above the finger the piece floats while dragged (set in the scene).
    float verticalOffset = 0;

    // Starts a drag at `point` (a pointer point): the piece leaves its resting place, takes full
    // scale and ends floating above the point.
    void Lift(Vector2 point);
    // The finger moved to `point`.
    void Follow(Vector2 point);
    // Back to the resting place and scale from where the piece is drawn now.
    void FlyHome();
    // At rest at once, nothing moving.
    void ResetPosition();
    // Reads the resting anchored position and scale from the rectangle as it is now.
    void CacheRestingPlace();

    // A canvas position as a point the calls above take: in the anchored-position frame of the
    // piece's rectangle, less `lowestBrickY` in y.
    Vector2 PointerPoint(Vector2 canvasPosition, float lowestBrickY = 0) const;
    // The lowest y of `anchoredPositions` turned by `rotationDegrees` (counter-clockwise); 0 for none.
    static float LowestBrickY(float rotationDegrees, std::span<const Vector2> anchoredPositions);

    // Lifted and not yet sent home.
    bool IsLifted() const { return lifted; }
    Vector2 RestingPosition() const { return cachedPosition; }
    // Where the piece is drawn: the finger's point plus the offset, kept on the rectangle at every change.
    Vector2 DrawnPosition() const { return targetPosition + currentOffset; }

protected:
    void Start() override;

private:
    void StopMotions();
    void Apply();

    Vector2 cachedPosition;
    Vector2 cachedScale{1, 1};
    Vector2 targetPosition;
    Vector2 currentOffset;
    SequenceHandle offsetMotion, scaleMotion;
    bool cached = false;
    bool lifted = false;
};

}  // namespace quillet
