/*
 * Traces the aim as at most two rays and hands the points to the line renderers. UpdatePath does
 * the casting, from the angle that Player writes, and calls SetMode for opacities and the bounce
 * marker and ShowSecondLeg for the second line's visibility. The first child's active state is the
 * only record of whether the guide is shown, and the physics-step callback tests it.
 */
#include "breaker/guide_line.h"

#include "platform/engine/game_object.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/physics_scene.h"
#include "platform/world2d/world_line.h"
#include "platform/world2d/world_space.h"
#include "profile/game_data.h"

#include <cmath>

namespace quillet {
namespace {

constexpr float Radians = 3.14159265f / 180.0f;

// n must have unit length. For example (3, 4) against a wall with normal (-1, 0) gives d = -3 and
// the result (-3, 4).
Vector2 Reflect(Vector2 v, Vector2 n) {
    const float d = v.x * n.x + v.y * n.y;
    return v - n * (2 * d);
}

// A zero vector, as when the hit lies on the ray's origin, gives straight up instead of a division
// by zero.
Vector2 Normalised(Vector2 v) {
    const float length = v.Length();
    return length > 0 ? v / length : Vector2{0, 1};
}

}  // namespace

void GuideLine::Awake() {
    const LayerMask l = PhysicsLayers::GetMask({"RayTriggerL"});
    const LayerMask t = PhysicsLayers::GetMask({"RayTriggerT"});
    const LayerMask r = PhysicsLayers::GetMask({"RayTriggerR"});
    // _mask0 holds all three walls; each of the others leaves one out: _mask1 the right, _mask2
    // the left, _mask3 the top.
    _mask0 = l | t | r;
    _mask1 = l | t;
    _mask2 = r | t;
    _mask3 = r | l;
    if (WorldLine* second = lr2.Get()) second->gameObject().SetActive(false);
}

void GuideLine::Start() {
    if (PhysicsScene* scene = PhysicsScene::instance())
        stepped = scene->Stepped.Subscribe(this, [this] {
            if (isShown()) UpdatePath();
        });
}

bool GuideLine::isShown() const { return gameObject().childCount() > 0 && gameObject().GetChild(0)->activeSelf(); }

void GuideLine::GuidelineOn() {
    beyondBounce = !GameData::ShortAimGuide();
    if (gameObject().childCount() > 0) gameObject().GetChild(0)->SetActive(true);
    UpdatePath();
}

void GuideLine::ShowSecondLeg() {
    const bool shown = _modecount == 1 && beyondBounce;
    if (WorldLine* second = lr2.Get(); second && second->gameObject().activeSelf() != shown)
        second->gameObject().SetActive(shown);
}

void GuideLine::GuidelineOff() {
    if (gameObject().childCount() > 0) gameObject().GetChild(0)->SetActive(false);
}

void GuideLine::SetMode(int mode) {
    // _modecount starts at -1, so the first call gets through for either mode.
    if (mode == _modecount) return;
    _modecount = mode;
    if (GameObject* marker = dot.Get()) marker->SetActive(mode == 1);
    if (isLine) return;
    if (WorldLine* first = lr1.Get()) {
        first->startAlpha = 1;
        // A straight line fades out at its far end. With a bounce it ends at 0.8, where the second
        // leg begins, so the opacity has no jump at the corner.
        first->endAlpha = mode == 0 ? 0.0f : 0.8f;
    }
    if (WorldLine* second = lr2.Get()) {
        second->startAlpha = 0.8f;
        second->endAlpha = 0;
    }
}

void GuideLine::UpdatePath() {
    if (isOff) return;
    PhysicsScene* scene = PhysicsScene::instance();
    if (!scene) return;
    const PhysicsWorld& physics = scene->world();
    const Vector2 o = WorldSpace::Position(gameObject());
    // Angle 0 gives (0, 1) and angle 90 gives (-1, 0), so positive turns left.
    const Vector2 d{-std::sin(angle * Radians), std::cos(angle * Radians)};

    const auto first = physics.RayCast(o, o + d * distance, _mask0);
    if (!first) {
        SetMode(0);
        ShowSecondLeg();
        // The third point repeats the end, because the array has a fixed size.
        points = {o, o + d * distance, o + d * distance};
        const std::array<Vector2, 2> leg{o, points[1]};
        if (WorldLine* line = lr1.Get()) line->SetPoints(leg);
        return;
    }
    const Vector2 p = first->point;
    const Vector2 out = Normalised(Reflect(p - o, first->normal));
    // Both legs share one length: with a distance of 10 and a hit at 4, 6 remain. The max stops
    // rounding from making it negative.
    const float remaining = std::max(distance - Vector2::Distance(o, p), 0.0f);
    LayerMask mask;
    // A body without the top trigger's name is taken for a side wall, and the sign of x tells
    // which: x above 0 is the right one, so _mask1 applies.
    if (physics.GetName(first->body) != TopTriggerName)
        mask = p.x > 0 ? _mask1 : _mask2;  // leave out the side wall just hit
    else
        mask = physics.GetTag(first->body) == "Block" ? _mask0 : _mask3;
    // Start a hair off the wall so the second ray does not meet the wall it leaves.
    const Vector2 from = p + out * 0.001f;
    const auto second = physics.RayCast(from, from + out * remaining, mask);
    // Without a second hit the end is measured from p, not from the shifted start, so the hair's
    // offset does not lengthen the leg.
    const Vector2 end = second ? second->point : p + out * remaining;

    SetMode(1);
    ShowSecondLeg();
    points = {o, p, end};
    const std::array<Vector2, 2> legOne{o, p}, legTwo{p, end};
    if (WorldLine* line = lr1.Get()) line->SetPoints(legOne);
    if (WorldLine* line = lr2.Get()) line->SetPoints(legTwo);
    if (GameObject* marker = dot.Get()) WorldSpace::SetPosition(*marker, p);
}

}  // namespace quillet
