// SDL events from a real (dummy-driver) window come out as input events in canvas units.
#include "platform/engine/world.h"
#include "platform/input/input.h"
#include "platform/render/sdl_renderer.h"
#include "platform/window/window.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Events travel through SDL's own queue and come out of the window's PollEvents, so a test pushes
// first, polls once and then reads the result in events. The queue keeps its order, which is why
// the tests can check by index.
struct WindowEventsTest : ::testing::Test {
    World world;
    std::unique_ptr<Window> window;
    std::vector<InputEvent> events;

    // GTEST_SKIP in SetUp also keeps the test body from running, so the bodies use window without
    // a null check. The first poll goes to a throwaway list, or the opening events would shift the
    // indexes.
    void SetUp() override {
        Input::Reset();
        std::string error;
        window = Window::Create({}, error);
        if (!window) GTEST_SKIP() << "no video driver: " << error;
        std::vector<InputEvent> startup;
        window->PollEvents(startup);  // whatever the driver announced on opening
    }
    // SDL_PushEvent returns 1 only when the event was queued; 0 means an event filter dropped it.
    // The ASSERT leaves this helper, not the calling test.
    void Push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void Poll() {
        events.clear();
        window->PollEvents(events);
    }
    // Takes window coordinates, with y counted down from the top. A which of SDL_TOUCH_MOUSEID
    // marks a mouse event that SDL made up from a touch.
    SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window->sdlWindow());
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    SDL_Event Keyboard(Uint32 type, SDL_Keycode key, Uint16 mod = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        return e;
    }
};

TEST_F(WindowEventsTest, MouseAndTouchArriveInCanvasUnits) {
    ASSERT_EQ(window->Size(), (Vector2Int{540, 960}));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 270, 240));
    Push(Mouse(SDL_MOUSEBUTTONUP, 270, 240, SDL_TOUCH_MOUSEID));  // a touch SDL also reports as mouse: dropped
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.5f;
    Push(finger);
    // The second finger lands while the first is still down, so both need an id at once: 77
    // becomes pointer 0 and 78 becomes pointer 1.
    finger.tfinger.fingerId = 78;
    Push(finger);
    finger.type = SDL_FINGERUP;
    Push(finger);
    Poll();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, InputEvent::Type::Down);
    // The canvas has two units to a window pixel: x is 270 * 2 = 540 and y is (960 - 240) * 2 =
    // 1440. Finger positions are fractions of the window instead, so 0.25 of 1080 gives 270.
    EXPECT_FLOAT_EQ(events[0].x, 540);
    EXPECT_FLOAT_EQ(events[0].y, 1440);  // a quarter down the window: y up from the bottom
    EXPECT_EQ(events[0].frame, world.time().frameCount + 1);
    EXPECT_EQ(events[1].pointerId, 0);
    EXPECT_FLOAT_EQ(events[1].x, 270);
    EXPECT_FLOAT_EQ(events[1].y, 960);
    EXPECT_EQ(events[2].pointerId, 1);  // a second finger gets the next pointer id
    EXPECT_EQ(events[3].type, InputEvent::Type::Up);
    EXPECT_EQ(events[3].pointerId, 1);
}

// Six keys go in and four events come out: F11 and Alt+Return are kept back as the fullscreen
// toggle, and the back key arrives as Escape.
TEST_F(WindowEventsTest, KeysBackKeyAndFullscreenToggle) {
    Push(Keyboard(SDL_KEYDOWN, SDLK_LEFT));
    Push(Keyboard(SDL_KEYUP, SDLK_LEFT));
    Push(Keyboard(SDL_KEYDOWN, SDLK_AC_BACK));
    Push(Keyboard(SDL_KEYDOWN, SDLK_F11));
    Push(Keyboard(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT));
    Push(Keyboard(SDL_KEYDOWN, SDLK_a));
    Poll();
    std::vector<std::string> seen;
    for (auto& e : events) seen.push_back(std::string(TypeName(e.type)) + " " + e.key);
    EXPECT_EQ(seen, (std::vector<std::string>{"key Left", "keyup Left", "key Escape", "key A"}));
}

TEST_F(WindowEventsTest, FocusBackgroundAndResize) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window->sdlWindow());
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(e);
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    Push(e);
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    Push(e);
    // Sent after the restore, so the background state is off again before this turns it on.
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    Push(background);
    Poll();
    std::vector<std::string> seen;
    for (auto& ev : events) seen.push_back(std::string(TypeName(ev.type)) + (ev.value ? " on" : " off"));
    EXPECT_EQ(seen, (std::vector<std::string>{"focus off", "background on", "background off", "background on"}));
}

TEST_F(WindowEventsTest, RendererDrawsIntoTheWindow) {
    std::string error;
    auto renderer = SdlRenderer::CreateForWindow(*window, {}, error);
    ASSERT_TRUE(renderer) << error;
    EXPECT_EQ(renderer->OutputSize(), window->PixelSize());
    // Without a GPU the software renderer draws; it reports the vsync asked for but never waits for
    // it, so the frame loop must not count on it.
    ASSERT_TRUE(window->settings().vsync);
    EXPECT_EQ(renderer->driverName(), "software");
    EXPECT_FALSE(renderer->presentsWithVsync());
    // Render returns true when it drew. The second call finds nothing changed and returns false,
    // until Invalidate forces a new drawing.
    EXPECT_TRUE(renderer->Render(world));
    EXPECT_FALSE(renderer->Render(world));
    renderer->Invalidate();
    EXPECT_TRUE(renderer->Render(world));
}

}  // namespace
}  // namespace quillet
