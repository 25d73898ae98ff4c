/*
 * Opens the window on SDL's video system and turns SDL events into InputEvents. Create takes a
 * hold on the video system and the destructor gives it back. PollEvents first matches SDL's text
 * input to what Input wants, then drains the queue through Convert, which appends to the caller's
 * list; mouse and touch positions pass through ToCanvas on the way. Changes of size, exposure and
 * fullscreen also set a redraw flag, which TakeRedrawRequest reads and clears.
 */
#include "platform/window/window.h"

#include "platform/engine/world.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace quillet {
namespace {

// With 41 frames counted the stamp is 42; with no current world it is 0.
unsigned long long FrameAhead() { return World::HasCurrent() ? World::Current().time().frameCount + 1 : 0; }

// Folds keys with the same meaning into one name, so readers compare against one string. The
// result is a copy because SDL may reuse its name buffer on the next call.
std::string KeyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_AC_BACK: return "Escape";  // a phone's back key
        case SDLK_KP_ENTER: return "Return";
        default: return SDL_GetKeyName(key);
    }
}

// KMOD_ALT matches the left and the right Alt key. Keypad Enter has a key code of its own and does
// not toggle.
bool IsFullscreenToggle(const SDL_KeyboardEvent& k) {
    return k.keysym.sym == SDLK_F11 || (k.keysym.sym == SDLK_RETURN && (k.keysym.mod & KMOD_ALT));
}

constexpr const char* kNoDisplayAdvice =
    "Run with --headless (add --screenshot FILE to see the last frame), or under a virtual display: "
    "xvfb-run -a quillet";

bool IsDriverWithoutDisplay(const char* driver) {
    // SDL names no driver (null) while video is not running, hence the test before strcmp.
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

// SDL counts the holds on a subsystem, so each failure after the first step must quit it once; on
// success the destructor does.
std::unique_ptr<Window> Window::Create(const WindowSettings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("The video system cannot start: {}. {}", SDL_GetError(), kNoDisplayAdvice);
        return nullptr;
    }
    // Without a display SDL falls back to a driver that draws nowhere: the game would run unseen, never
    // stop and hold the data folder. Chosen on purpose through SDL_VIDEODRIVER, such a driver is fine.
    if (IsDriverWithoutDisplay(SDL_GetCurrentVideoDriver()) && !std::getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = fmt::format("No display to open a window on. {}", kNoDisplayAdvice);
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A width or height of 0 or less becomes 1.
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::max(1, settings.width), std::max(1, settings.height), flags);
    if (!window) {
        // The error text is read before the quit below, which may replace SDL's last error.
        error = fmt::format("The window cannot be opened: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor is private, out of reach for std::make_unique.
    return std::unique_ptr<Window>(new Window(window, settings));
}

Window::Window(SDL_Window* window, const WindowSettings& settings)
    : window(window), windowSettings(settings), isFullscreen(settings.fullscreen) {}

Window::~Window() {
    // The window must go before the video system it lives on.
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetFullscreen(bool fullscreen) {
    // On failure isFullscreen keeps its value, so the next toggle tries the same switch again.
    if (SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        spdlog::warn("Fullscreen cannot be switched {}: {}", fullscreen ? "on" : "off", SDL_GetError());
        return;
    }
    isFullscreen = fullscreen;
    redrawRequested = true;
}

Vector2Int Window::Size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {w, h};
}

Vector2Int Window::PixelSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window, &w, &h);
    return {w, h};
}

// Goes from window units to drawable pixels, then through the canvas fit with y turned over. With
// a window 960 high, 1920 pixels, scale 2 and a canvas from 0 to 960, windowY 240 becomes pixel
// 480 and canvas y 960 - 240 = 720.
Vector2 Window::ToCanvas(float windowX, float windowY) const {
    const Vector2Int size = Size(), pixels = PixelSize();
    // A window without extent skips the scaling, which would divide by zero.
    const float px = size.x > 0 ? windowX * static_cast<float>(pixels.x) / static_cast<float>(size.x) : windowX;
    const float py = size.y > 0 ? windowY * static_cast<float>(pixels.y) / static_cast<float>(size.y) : windowY;
    const CanvasFit fit = Canvas::FitFor(pixels);
    return {fit.canvas.x + px / fit.scale, fit.canvas.y + fit.canvas.height - py / fit.scale};
}

bool Window::TakeRedrawRequest() { return std::exchange(redrawRequested, false); }

// A null event pointer leaves the event in SDL's queue for the next PollEvents. Negative waits
// become 0, because SDL takes -1 as no time limit.
bool Window::WaitEventTimeout(int milliseconds) { return SDL_WaitEventTimeout(nullptr, std::max(0, milliseconds)) == 1; }

// The index in `fingers` is the pointer id, and a finger keeps it until it lifts. If fingers A and
// B hold 0 and 1 and A lifts, the next finger gets 0 while B stays 1. Without `allocate`, an
// unknown finger gives -1.
int Window::FingerSlot(SDL_FingerID finger, bool allocate) {
    for (std::size_t i = 0; i < fingers.size(); ++i)
        if (fingers[i] == finger) return static_cast<int>(i);
    if (!allocate) return -1;
    for (std::size_t i = 0; i < fingers.size(); ++i)
        if (!fingers[i]) {
            fingers[i] = finger;
            return static_cast<int>(i);
        }
    // The list grows only when all slots are taken, so its length is the largest number of fingers
    // held at once.
    fingers.emplace_back(finger);
    return static_cast<int>(fingers.size() - 1);
}

void Window::PollEvents(std::vector<InputEvent>& out) {
    const bool wantText = Input::textInputActive();
    // Comparing with SDL's own state starts or stops text input only on a change. It comes before
    // the queue is drained because Convert reads that state to decide on key repeats.
    if (wantText != static_cast<bool>(SDL_IsTextInputActive())) {
        if (wantText)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) Convert(e, out);
}

void Window::Convert(const SDL_Event& e, std::vector<InputEvent>& out) {
    // Controllers see the event first; when they return true, nothing below runs.
    if (controllers.Convert(e, FrameAhead(), out)) return;
    InputEvent event;
    event.frame = FrameAhead();
    auto pointer = [&](InputEvent::Type type, Vector2 at, int id) {
        event.type = type;
        event.x = at.x;
        event.y = at.y;
        event.pointerId = id;
        out.push_back(event);
    };
    // `value` tells whether the state now holds: true for focus gained or for entering the
    // background.
    auto flag = [&](InputEvent::Type type, bool value) {
        event.type = type;
        event.value = value;
        out.push_back(event);
    };
    switch (e.type) {
        case SDL_QUIT:
            event.type = InputEvent::Type::Quit;
            out.push_back(event);
            break;
        case SDL_APP_WILLENTERBACKGROUND: flag(InputEvent::Type::Background, true); break;
        case SDL_APP_DIDENTERFOREGROUND: flag(InputEvent::Type::Background, false); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: flag(InputEvent::Type::Focus, true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: flag(InputEvent::Type::Focus, false); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimized = true;
                    flag(InputEvent::Type::Background, true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    // SDL also reports a restore when a maximised window returns to normal size.
                    // The flag limits the return from the background to windows that were
                    // minimised.
                    if (std::exchange(minimized, false)) flag(InputEvent::Type::Background, false);
                    redrawRequested = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    // Sent in drawable pixels, the unit ToCanvas also gives to the canvas fit, not
                    // in the window units that SDL's event carries.
                    const Vector2Int pixels = PixelSize();
                    event.type = InputEvent::Type::Resize;
                    event.x = static_cast<float>(pixels.x);
                    event.y = static_cast<float>(pixels.y);
                    out.push_back(event);
                    redrawRequested = true;
                    break;
                }
                case SDL_WINDOWEVENT_EXPOSED: redrawRequested = true; break;
                default: break;
            }
            break;
        case SDL_KEYDOWN:
            if (IsFullscreenToggle(e.key)) {
                // Holding the key down toggles once, and its repeats are swallowed too.
                if (!e.key.repeat) ToggleFullscreen();
                break;
            }
            if (e.key.repeat && !SDL_IsTextInputActive()) break;  // held keys repeat only while typing
            event.type = InputEvent::Type::Key;
            event.key = KeyName(e.key.keysym.sym);
            out.push_back(event);
            break;
        case SDL_KEYUP:
            if (IsFullscreenToggle(e.key)) break;
            event.type = InputEvent::Type::KeyUp;
            event.key = KeyName(e.key.keysym.sym);
            out.push_back(event);
            break;
        case SDL_TEXTINPUT:
            event.type = InputEvent::Type::Text;
            event.text = e.text.text;
            out.push_back(event);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can also report touches as mouse events under this id. The finger cases below
            // handle touch, so letting these through would press twice for one tap.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            pointer(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::Down : InputEvent::Type::Up,
                    ToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), 0);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            pointer(InputEvent::Type::Move, ToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), 0);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Only a press may claim a slot; a move or release of a finger that holds none is
            // dropped.
            const int slot = FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (slot < 0) break;
            const Vector2Int size = Size();
            // SDL gives finger positions as fractions of the window: 0.25 across a width of 540 is
            // 135 window units.
            const Vector2 at = ToCanvas(e.tfinger.x * static_cast<float>(size.x), e.tfinger.y * static_cast<float>(size.y));
            const auto type = e.type == SDL_FINGERDOWN ? InputEvent::Type::Down
                              : e.type == SDL_FINGERUP ? InputEvent::Type::Up
                                                       : InputEvent::Type::Move;
            pointer(type, at, slot);
            // Frees the id for the next finger once the release is queued.
            if (e.type == SDL_FINGERUP) fingers[static_cast<std::size_t>(slot)].reset();
            break;
        }
        default: break;
    }
}

}  // namespace quillet
