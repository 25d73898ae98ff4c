#pragma once
// The app's window and its event pump. Events come out as InputEvents in canvas reference units
// (mouse and touch alike); F11 and Alt+Enter toggle fullscreen at any time and are not passed on.
#include "platform/engine/math.h"
#include "platform/input/input_event.h"
#include "platform/window/game_controllers.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillet {

struct WindowSettings {
    int width = 540;  // window units (pixels before high-DPI scaling)
    int height = 960;
    bool fullscreen = false;
    bool vsync = true;
    std::string title = "Quillet";
};

class Window {
public:
    // Null (with the reason in `error`) when no window can be opened.
    static std::unique_ptr<Window> Create(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Appends the pending events, stamped with the frame they will be dispatched into (the world's
    // frame count + 1). Turns the platform's text input on or off as Input asks first.
    void PollEvents(std::vector<InputEvent>& out);
    // Starts reading game controllers (see GameControllers::Open): once the first frame is shown.
    void OpenControllers() { controllers.Open(); }
    // Sleeps until an event arrives or `milliseconds` pass; true when an event is waiting.
    bool WaitEventTimeout(int milliseconds);

    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!isFullscreen); }
    bool fullscreen() const { return isFullscreen; }

    Vector2Int Size() const;       // window units
    Vector2Int PixelSize() const;  // drawable pixels (larger on a high-DPI screen)
    // A point in window units (y down) in canvas reference units (y up).
    Vector2 ToCanvas(float windowX, float windowY) const;

    SDL_Window* sdlWindow() const { return window; }
    const WindowSettings& settings() const { return windowSettings; }
    // True once after the window was uncovered or resized and must be drawn again.
    bool TakeRedrawRequest();

private:
    Window(SDL_Window* window, const WindowSettings& settings);
    void Convert(const SDL_Event& e, std::vector<InputEvent>& out);
    int FingerSlot(SDL_FingerID finger, bool allocate);

    SDL_Window* window;
    WindowSettings windowSettings;
    bool isFullscreen = false;
    bool redrawRequested = true;
    bool minimized = false;
    std::vector<std::optional<SDL_FingerID>> fingers;
    GameControllers controllers;  // index: the pointer id of that finger
};

}  // namespace quillet
