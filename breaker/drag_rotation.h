#pragma once
// Aiming: a press on the field (while the turn loop is unlocked) aims the launcher at the pointer,
// a drag follows it, the release fires. The angle is atan2 of the vector from the launcher to the
// pointer, less 90° (0 straight up), kept within ±83°; a pointer on the launcher itself gives no
// direction and is ignored. Keys: Left/Right turn the aim, Space or Enter fires, R recalls. A press
// while a volley flies fast-forwards it for as long as it is held (VolleySpeed).
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/ui/pointer_handlers.h"

#include <optional>

namespace quillet {

class Player;
class VolleySpeed;
class WorldSpace;

class DragRotation final : public Component,
                           public IPointerDownHandler,
                           public IDragHandler,
                           public IPointerUpHandler {
public:
    static constexpr float KeyTurnDegreesPerSecond = 90;

    Ref<WorldSpace> worldSpace;  // for pointer → world
    Ref<VolleySpeed> volleySpeed;
    bool isInteractable = false;

    // The aim angle for a pointer at `target` seen from `from`; none for a zero-length vector.
    static std::optional<float> AimAngle(Vector2 from, Vector2 target);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    void Aim(Vector2 canvasPoint);
    static bool Locked();
};

}  // namespace quillet
