#pragma once
// The SDL backend: draws into a window (GPU accelerated when the system has a GPU, else the
// software renderer), or into a hidden software surface for screenshots and benchmarks. A frame
// whose draw list equals the last one drawn is skipped. In software, where the last frame's pixels
// stay in the target, only the rectangles the frame changed are drawn again and presented; a new
// size, an exposed window, the first frame and a change over most of the output draw everything.
#include "platform/render/damage_tracker.h"
#include "platform/render/draw_list.h"
#include "platform/render/font_set.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_painter.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace quillet {

class Window;

class SdlRenderer final : public Renderer {
public:
    // Draws into `window`, which must outlive the renderer; vsync from the window's settings.
    static std::unique_ptr<SdlRenderer> CreateForWindow(Window& window, const RenderSettings& settings,
                                                        std::string& error);
    // Draws into a hidden surface of `size` pixels with the software renderer (no window or video
    // system needed).
    static std::unique_ptr<SdlRenderer> CreateOffscreen(Vector2Int size, const RenderSettings& settings,
                                                        std::string& error);
    ~SdlRenderer() override;

    bool Render(World& world) override;
    bool SaveScreenshot(const std::string& path) override;
    Vector2Int OutputSize() const override;

    // The next Render draws even when nothing changed.
    void Invalidate() { forceRedraw = true; }
    // Whether presenting waits for the display's refresh (asked for and granted by the driver).
    bool presentsWithVsync() const;
    // Name of the SDL render driver in use ("software", "opengl" ...).
    std::string driverName() const;
    const DrawList& drawList() const { return list; }
    Color clearColor() const { return renderSettings.clearColor; }
    // Offscreen only (null otherwise): draws the last frame's items that `draw` accepts within `clip`
    // (null: the whole output) and returns the surface holding the result.
    const SDL_Surface* Redraw(const std::function<bool(std::size_t)>& draw, Color clearColor, const SDL_Rect* clip);
    const SdlPainter& painter() const { return *paint; }
    // Offscreen only (null otherwise): the pixels drawn so far.
    const SDL_Surface* target() const { return surface; }
    // The rectangles the last Render drew and presented (the whole output on a full redraw).
    std::span<const SDL_Rect> lastDrawnRects() const { return drawn; }

private:
    SdlRenderer() = default;
    bool Start(const RenderSettings& settings, std::string& error);
    void Present();
    void DrawChanged();

    RenderSettings renderSettings;
    Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // the offscreen target
    SDL_Renderer* renderer = nullptr;
    FontSet fonts;
    std::unique_ptr<SdlPainter> paint;
    DrawList list;
    std::uint64_t lastHash = 0;
    bool forceRedraw = true;
    bool partial = false;  // the target keeps its pixels between frames (software)
    std::vector<ItemBounds> bounds;
    DamageTracker damage;
    std::vector<SDL_Rect> drawn;
};

}  // namespace quillet
