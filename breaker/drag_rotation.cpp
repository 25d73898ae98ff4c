/*
 * Turns pointer and key input into an aim angle and a shot. Both ways meet in the same Player
 * calls, SetAimAngle and ShotBall, and each change of angle is followed by a recast of the guide
 * line. isInteractable links a press to its drag and release: it is set only by a press accepted
 * while unlocked, and the other two handlers do nothing without it.
 */
#include "breaker/drag_rotation.h"

#include "breaker/breaker_layout.h"
#include "breaker/button_rocket.h"
#include "breaker/ctr_game.h"
#include "breaker/guide_line.h"
#include "breaker/player.h"
#include "breaker/volley_speed.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/world2d/world_space.h"

#include <algorithm>
#include <cmath>

namespace quillet {
namespace {

constexpr float Degrees = 180.0f / 3.14159265f;

}  // namespace

std::optional<float> DragRotation::AimAngle(Vector2 from, Vector2 target) {
    const Vector2 v = target - from;
    const float length = v.Length();
    if (!(length > 1e-6f)) return std::nullopt;  // also NaN
    // Less 90 makes straight up 0 and left positive. A target directly to the right gives 0 - 90 =
    // -90, which the clamp brings to -83.
    float angle = std::atan2(v.y / length, v.x / length) * Degrees - 90;
    // A target down and to the left gives -135 - 90 = -225, which wraps to 135 and clamps to 83.
    // Unwrapped, it would clamp to -83 and aim right.
    if (angle < -180) angle += 360;  // below the launcher on the left reads as a turn to the left
    return std::clamp(angle, -breaker::AimLimitDegrees, breaker::AimLimitDegrees);
}

bool DragRotation::Locked() {
    const CtrGame* game = CtrGame::instance();
    const ButtonRocket* rocket = ButtonRocket::instance();
    // Without a game there is nothing to aim for, so that counts as locked.
    return !game || game->IsLock() || (rocket && rocket->IsChoosing());
}

void DragRotation::Aim(Vector2 canvasPoint) {
    Player* player = Player::instance();
    WorldSpace* space = worldSpace.Get();
    GuideLine* line = player ? player->guideLine.Get() : nullptr;
    Vector2 world;
    if (!line || !space || !space->CanvasToWorld(canvasPoint, world)) return;
    if (const auto angle = AimAngle(WorldSpace::Position(line->gameObject()), world)) {
        player->SetAimAngle(*angle);
        // Recast at once, so the line follows the pointer without waiting for the next physics
        // step.
        line->UpdatePath();
    }
}

void DragRotation::OnPointerDown(PointerEventData& eventData) {
    // Told before the lock test: a flying volley locks the game, so a press meant to speed it up
    // would otherwise not get through.
    if (VolleySpeed* speed = volleySpeed.Get()) speed->Press();
    if (!Player::instance() || Locked()) return;
    isInteractable = true;
    Aim(eventData.position);
}

void DragRotation::OnDrag(PointerEventData& eventData) {
    if (Locked() || !isInteractable) return;
    Aim(eventData.position);
}

void DragRotation::OnPointerUp(PointerEventData& /*eventData*/) {
    if (VolleySpeed* speed = volleySpeed.Get()) speed->Release();
    if (Locked() || !isInteractable) return;
    isInteractable = false;
    if (Player* player = Player::instance()) player->ShotBall();
}

void DragRotation::Update() {
    Player* player = Player::instance();
    if (!player) return;
    // Also ahead of the lock test, since a recall only makes sense while balls fly and the game is
    // locked.
    if (Input::GetKeyDown("R")) player->RequestReturn();
    if (Locked()) return;
    // Unscaled time keeps the turn rate the same at any time scale: 1.5° in a frame of 1/60 s.
    // Both keys together cancel out.
    const float turn = KeyTurnDegreesPerSecond * Time::unscaledDeltaTime();
    const bool left = Input::GetKey("Left"), right = Input::GetKey("Right");
    if (left != right) {
        player->SetAimAngle(player->AimAngle() + (left ? turn : -turn));
        if (GuideLine* line = player->guideLine.Get()) line->UpdatePath();
    }
    if (Input::GetKeyDown("Space") || Input::GetKeyDown("Return")) player->ShotBall();
}

}  // namespace quillet
