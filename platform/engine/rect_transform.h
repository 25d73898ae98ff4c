#pragma once
// Layout rectangle of every object: anchors and pivot in the parent's rectangle, anchored position,
// size delta, scale and rotation. Units are canvas reference pixels; y grows upwards.
#include "platform/engine/math.h"

#include <array>

namespace quillet {

class GameObject;

// 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& o) const {  // this after o
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine Inverse() const;
};

class RectTransform {
public:
    explicit RectTransform(GameObject& owner) : owner(&owner) {}

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    Vector2 localScale{1, 1};
    float localRotation = 0;  // degrees, counter-clockwise

    // Stretch to fill the parent (anchors 0..1, no size delta).
    void StretchToParent(Vector2 insetMin = {0, 0}, Vector2 insetMax = {0, 0});
    void SetAnchors(Vector2 min, Vector2 max) { anchorMin = min; anchorMax = max; }
    void SetAnchor(Vector2 both) { anchorMin = anchorMax = both; }

    // The rectangle in its own local space (origin at the pivot).
    Rect rect() const;
    Vector2 size() const { return {rect().width, rect().height}; }
    // Where the pivot sits in the parent's local space.
    Vector2 localPosition() const;
    void SetLocalPosition(Vector2 position);
    // Parent local space <- own local space.
    Affine LocalMatrix() const;
    // rect() and LocalMatrix() for a parent rectangle the caller already knows, so a walk down the
    // tree lays out each level once instead of climbing to the root for every object.
    Rect RectIn(const Rect& parentRect) const;
    Affine LocalMatrixIn(const Rect& parentRect) const;
    // Canvas (world) space <- own local space.
    Affine WorldMatrix() const;
    Vector2 position() const { return WorldMatrix().Apply({0, 0}); }
    void SetPosition(Vector2 world);
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector2, 4> GetWorldCorners() const;
    // A world (canvas) point in this rectangle's local space; false when the transform is degenerate.
    bool WorldToLocal(Vector2 world, Vector2& local) const;
    bool ContainsWorldPoint(Vector2 world) const;

    GameObject& gameObject() const { return *owner; }
    RectTransform* parent() const;

private:
    Rect ParentRect() const;
    Vector2 PositionIn(const Rect& parentRect) const;
    GameObject* owner;
};

}  // namespace quillet
