/*
 * Fits a canvas of reference size to the output pixels and lists the active root canvases in
 * sorting order. Fit stores the result in the world, where ScaleFactor and SafeArea read it.
 */
#include "platform/ui/canvas.h"

#include "platform/engine/world.h"

#include <algorithm>

namespace quillet {

CanvasFit Canvas::FitFor(Vector2Int outputPixels) {
    // At least one pixel, so that the scale divided by below is not zero.
    const float w = static_cast<float>(std::max(outputPixels.x, 1));
    const float h = static_cast<float>(std::max(outputPixels.y, 1));
    // The smaller ratio keeps the whole reference visible: a 1000 by 2000 reference on 1000 by
    // 1000 pixels gives scale 0.5 and a 2000 by 2000 canvas.
    const float scale = std::min(w / referenceResolution.x, h / referenceResolution.y);
    return {scale, {0, 0, w / scale, h / scale}};
}

void Canvas::Fit(World& world, Vector2Int outputPixels) { world.canvasRect = FitFor(outputPixels).canvas; }

float Canvas::ScaleFactor(const World& world, Vector2Int outputPixels) {
    // Before the first Fit the width may be 0; the reference width then replaces it.
    const float width = world.canvasRect.width > 0 ? world.canvasRect.width : referenceResolution.x;
    return static_cast<float>(std::max(outputPixels.x, 1)) / width;
}

void Canvas::CollectRoots(const World& world, std::vector<GameObject*>& out) {
    out.clear();
    for (auto& root : world.roots()) {
        if (root->IsMarkedDestroyed() || !root->activeInHierarchy()) continue;
        auto* canvas = root->GetComponent<Canvas>();
        if (!canvas || !canvas->enabled()) continue;
        // Insertion keeps root order among equal sorting orders and allocates nothing once sized.
        auto it = out.end();
        while (it != out.begin() && (*(it - 1))->GetComponent<Canvas>()->sortingOrder > canvas->sortingOrder) --it;
        // Sorting orders 5, 0, 5 come out as second, first, third root.
        out.insert(it, root.get());
    }
}

Rect Canvas::SafeArea(const World& world) {
    const Rect c = world.canvasRect;
    return {c.x + safeAreaLeft, c.y + safeAreaBottom, std::max(0.0f, c.width - safeAreaLeft - safeAreaRight),
            std::max(0.0f, c.height - safeAreaTop - safeAreaBottom)};
}

}  // namespace quillet
