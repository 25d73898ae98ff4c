/*
 * Fits and lays out each frame without drawing it, and compares draw list hashes to report whether
 * it changed.
 */
#include "platform/render/null_renderer.h"

#include "platform/ui/canvas.h"
#include "platform/ui/horizontal_layout_group.h"

#include <spdlog/spdlog.h>

namespace quillet {

bool NullRenderer::Render(World& world) {
    if (!trackChanges) {
        Canvas::Fit(world, size);
        HorizontalLayoutGroup::ApplyAll();
        return true;
    }
    list.Build(world, size);
    // drewOnce makes the first frame count as changed even if its hash equals lastHash's initial
    // 0.
    if (drewOnce && list.hash() == lastHash) return false;
    drewOnce = true;
    lastHash = list.hash();
    return true;
}

bool NullRenderer::SaveScreenshot(const std::string& path) {
    spdlog::warn("No screenshot written to '{}': the headless renderer draws nothing (use the software renderer)", path);
    return false;
}

}  // namespace quillet
