#pragma once
// Draws the world's canvases. Backends: SdlRenderer (a window, or a hidden software surface for
// screenshots and benchmarks) and NullRenderer (headless: lays out, draws nothing).
#include "platform/engine/math.h"

#include <string>

namespace quillet {

class World;

struct RenderSettings {
    // The regular text font; empty: DejaVu Sans from the usual font folders.
    std::string fontPath;
    // The bold font; empty: DejaVu Sans Bold next to the regular one, else the regular one emboldened.
    std::string boldFontPath;
    Color clearColor = Color::Black();
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Fits the canvas to the output, applies layout groups, and draws the frame. False when the frame
    // would look exactly like the last one drawn, and so nothing was drawn.
    virtual bool Render(World& world) = 0;
    // Writes the last frame as a PNG; false (logged) when it cannot.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    virtual Vector2Int OutputSize() const = 0;
};

}  // namespace quillet
