#pragma once
// Headless backend: fits the canvas and lays out like a real one and tells changed frames from
// unchanged ones, but draws nothing and cannot take screenshots.
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"

namespace quillet {

class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(Vector2Int outputSize = {540, 960}) : size(outputSize) {}

    bool Render(World& world) override;
    bool SaveScreenshot(const std::string& path) override;
    Vector2Int OutputSize() const override { return size; }
    void SetOutputSize(Vector2Int outputSize) { size = outputSize; }
    // Off: each frame only fits the canvas and lays out (what game code can observe) and counts as
    // changed, which spares a headless run the per-frame draw list nobody looks at.
    bool trackChanges = true;
    const DrawList& drawList() const { return list; }

private:
    Vector2Int size;
    DrawList list;
    std::uint64_t lastHash = 0;
    bool drewOnce = false;
};

}  // namespace quillet
