#pragma once
// Where frames go and input comes from: a window with the SDL renderer, or nothing (headless: the
// null renderer, and the software renderer only for a last-frame screenshot).
#include "app/command_line.h"
#include "platform/input/input_event.h"
#include "platform/render/renderer.h"

#include <memory>
#include <string>
#include <vector>

namespace quillet {

class Window;
class World;
struct Settings;

class Display {
public:
    // Null (with the reason, naming the package to install where one is missing) when it cannot open.
    static std::unique_ptr<Display> Open(const AppOptions& options, const Settings& settings, std::string& error);
    ~Display();

    void FitCanvas(World& world);
    void Poll(std::vector<InputEvent>& out);
    void Dispatch(const InputEvent& event);
    // Draws the frame; false when nothing changed and nothing was drawn.
    bool Present(World& world);
    bool SaveScreenshot(World& world, const std::string& path);

    // Starts reading game controllers (a window only): after the first frame, as it probes devices.
    void OpenControllers();

    bool CloseRequested() const { return closeRequested; }
    // Sleeps until an event arrives or the time passes (nothing when headless).
    void WaitForEvent(int milliseconds);
    // True when presenting waits for the display's refresh, which then paces the loop.
    bool VsyncPaces() const { return vsync && window; }

private:
    Display() = default;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    RenderSettings renderSettings;
    bool vsync = false;
    bool closeRequested = false;
};

}  // namespace quillet
