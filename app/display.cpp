/*
 * Pairs a renderer with an optional window, and a null window is what marks a headless run in the
 * methods below. Open picks the pair and gives up with a reason at the first part that fails.
 * Input is collected by Poll and handed back one event at a time to Dispatch, which notes a quit
 * and routes the event on. Present draws the world through whichever renderer was chosen.
 */
#include "app/display.h"

#include "platform/engine/world.h"
#include "platform/render/font_set.h"
#include "platform/render/null_renderer.h"
#include "platform/render/sdl_renderer.h"
#include "platform/settings/settings.h"
#include "platform/ui/canvas.h"
#include "platform/window/input_router.h"
#include "platform/window/window.h"

#include <spdlog/spdlog.h>

namespace quillet {

Display::~Display() {
    renderer.reset();  // before the window it draws into
    window.reset();
}

std::unique_ptr<Display> Display::Open(const AppOptions& options, const Settings& settings, std::string& error) {
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<Display> display(new Display());
    display->renderSettings.fontPath = settings.fontPath;
    // Fail early and clearly when no font can be found, headless or not.
    if (!FontSet::Locate(display->renderSettings, FontSet::DefaultFolders(), error)) return nullptr;

    const Vector2Int size{settings.window.width, settings.window.height};
    if (options.headless) {
        auto headless = std::make_unique<NullRenderer>(size);
        headless->trackChanges = false;
        display->renderer = std::move(headless);
        return display;
    }
    WindowSettings windowSettings;
    windowSettings.width = size.x;
    windowSettings.height = size.y;
    windowSettings.fullscreen = options.fullscreen || settings.window.fullscreen;
    // A fixed time step switches vsync off: the frame loop does not pace such a run either, so its
    // frames follow one another without waiting.
    windowSettings.vsync = settings.window.vsync && !options.fixedDt;
    display->window = Window::Create(windowSettings, error);
    if (!display->window) return nullptr;
    auto renderer = SdlRenderer::CreateForWindow(*display->window, display->renderSettings, error);
    // Returning here also destroys the window just made, as `display` still owns it.
    if (!renderer) return nullptr;
    // Without a vsync the driver grants (the software renderer has none) the loop paces itself.
    display->vsync = renderer->presentsWithVsync();
    display->renderer = std::move(renderer);
    return display;
}

void Display::FitCanvas(World& world) { Canvas::Fit(world, renderer->OutputSize()); }

void Display::Poll(std::vector<InputEvent>& out) {
    if (!window) return;
    window->PollEvents(out);
}

void Display::Dispatch(const InputEvent& event) {
    // Noted here and not in Poll, so a quit from a replay file ends the run like one from the
    // window. Once set, the flag stays set.
    if (event.type == InputEvent::Type::Quit) closeRequested = true;
    InputRouter::Dispatch(event);
}

bool Display::Present(World& world) {
    // Render may skip a frame in which nothing changed, so a redraw the window asks for has to
    // invalidate the renderer first.
    if (window && window->TakeRedrawRequest())
        if (auto* sdl = dynamic_cast<SdlRenderer*>(renderer.get())) sdl->Invalidate();
    return renderer->Render(world);
}

bool Display::SaveScreenshot(World& world, const std::string& path) {
    if (window) return renderer->SaveScreenshot(path);
    // Headless: draw the last frame once with the software renderer.
    std::string error;
    // Uses the null renderer's size, which Open took from the window settings, so the picture
    // matches the size the run was laid out for.
    auto offscreen = SdlRenderer::CreateOffscreen(renderer->OutputSize(), renderSettings, error);
    if (!offscreen) {
        spdlog::error("No screenshot: {}", error);
        return false;
    }
    offscreen->Render(world);
    const bool saved = offscreen->SaveScreenshot(path);
    // Fits the canvas to the run's own renderer again after the extra draw.
    Canvas::Fit(world, renderer->OutputSize());
    return saved;
}

void Display::OpenControllers() {
    if (window) window->OpenControllers();
}

// Returns at once without a window, so a caller cannot count on time having passed.
void Display::WaitForEvent(int milliseconds) {
    if (window) window->WaitEventTimeout(milliseconds);
}

}  // namespace quillet
