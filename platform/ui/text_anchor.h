#pragma once
// Where content sits in its rectangle: texts, and the children of a layout group.
namespace quillet {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
// 0 top, 0.5 middle, 1 bottom (measured downwards, as text lines run).
inline float VerticalFraction(TextAnchor a) { return static_cast<int>(a) / 3 * 0.5f; }

}  // namespace quillet
