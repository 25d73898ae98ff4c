#pragma once
// Root of a user-interface tree. Everything under a root object that carries a Canvas is drawn and
// receives pointer events; canvases draw in sortingOrder (then in root order), later ones on top.
//
// The canvas is laid out in reference units: a 1080 x 1920 area scaled to fit inside the output and
// widened ("expanded") to fill it, so the reference area is always fully visible:
//     scale = min(width / 1080, height / 1920), canvas = output size / scale.
#include "platform/engine/component.h"
#include "platform/engine/math.h"

#include <vector>

namespace quillet {

class World;

struct CanvasFit {
    float scale = 1;  // output pixels per reference unit
    Rect canvas;      // the canvas rectangle in reference units
};

class Canvas : public Component {
public:
    static constexpr Vector2 referenceResolution{1080, 1920};

    int sortingOrder = 0;

    static CanvasFit FitFor(Vector2Int outputPixels);
    // Sizes the world's canvas for an output of this many pixels.
    static void Fit(World& world, Vector2Int outputPixels);
    // Output pixels per reference unit for the world's current canvas and an output size.
    static float ScaleFactor(const World& world, Vector2Int outputPixels);

    // Root objects carrying an enabled Canvas, active, in drawing order (the last is on top).
    static void CollectRoots(const World& world, std::vector<GameObject*>& out);

    // Insets of the area that no notch or rounded corner covers, in reference units (zero on a desktop).
    static inline float safeAreaLeft = 0, safeAreaRight = 0, safeAreaTop = 0, safeAreaBottom = 0;
    // The canvas rectangle less the insets, in reference units.
    static Rect SafeArea(const World& world);
};

}  // namespace quillet
