/*
 * Computes layout on demand: a rect or matrix request climbs to the root's rectangle and works out
 * sizes and pivot positions from there. The variants ending in In take the parent rectangle from
 * the caller, while the plain methods fetch it through ParentRect. World queries multiply local
 * matrices up the chain, and world points come back through the inverse.
 */
#include "platform/engine/rect_transform.h"

#include "platform/engine/game_object.h"

#include <cmath>

namespace quillet {

Affine Affine::Inverse() const {
    const float det = a * d - b * c;
    // A zero scale on either axis gives determinant 0; the all-zero result then sends every point
    // to (0, 0) instead of dividing by zero.
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

RectTransform* RectTransform::parent() const {
    auto* p = owner->parent();
    return p ? &p->transform() : nullptr;
}

Rect RectTransform::ParentRect() const {
    if (auto* p = parent()) return p->rect();
    return owner->RootRect();
}

void RectTransform::StretchToParent(Vector2 insetMin, Vector2 insetMax) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // Insets of 10 left and 30 right in a parent 200 wide give sizeDelta.x -40 and
    // anchoredPosition.x -10: a width of 160, running from 10 to 170.
    sizeDelta = {-(insetMin.x + insetMax.x), -(insetMin.y + insetMax.y)};
    anchoredPosition = {(insetMin.x - insetMax.x) * 0.5f, (insetMin.y - insetMax.y) * 0.5f};
    pivot = {0.5f, 0.5f};
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

Rect RectTransform::RectIn(const Rect& p) const {
    const float w = p.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    const float h = p.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Vector2 RectTransform::localPosition() const { return PositionIn(ParentRect()); }

Vector2 RectTransform::PositionIn(const Rect& p) const {
    const float ax = Mathf::Lerp(anchorMin.x, anchorMax.x, pivot.x);
    const float ay = Mathf::Lerp(anchorMin.y, anchorMax.y, pivot.y);
    return {p.x + p.width * ax + anchoredPosition.x, p.y + p.height * ay + anchoredPosition.y};
}

// Shifts by the difference, so anchors and pivot stay untouched.
void RectTransform::SetLocalPosition(Vector2 position) { anchoredPosition += position - localPosition(); }

Affine RectTransform::LocalMatrix() const { return LocalMatrixIn(ParentRect()); }

Affine RectTransform::LocalMatrixIn(const Rect& p) const {
    const Vector2 t = PositionIn(p);
    const float radians = localRotation * Mathf::PI / 180.0f;
    const float cs = std::cos(radians), sn = std::sin(radians);
    return {cs * localScale.x, sn * localScale.x, -sn * localScale.y, cs * localScale.y, t.x, t.y};
}

Affine RectTransform::WorldMatrix() const {
    Affine m = LocalMatrix();
    // The parent goes on the left because the right-hand matrix is applied first.
    for (auto* p = parent(); p; p = p->parent()) m = p->LocalMatrix() * m;
    return m;
}

void RectTransform::SetPosition(Vector2 world) {
    Affine toParent = parent() ? parent()->WorldMatrix().Inverse() : Affine{};
    SetLocalPosition(toParent.Apply(world));
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Affine m = WorldMatrix();
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
            m.Apply({r.x + r.width, r.y})};
}

bool RectTransform::WorldToLocal(Vector2 world, Vector2& local) const {
    const Affine m = WorldMatrix();
    // Without this test the zero inverse would turn every world point into (0, 0), which can lie
    // inside the rectangle, and a collapsed object would count as hit.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
    local = m.Inverse().Apply(world);
    return true;
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    Vector2 local;
    return WorldToLocal(world, local) && rect().Contains(local);
}

}  // namespace quillet
