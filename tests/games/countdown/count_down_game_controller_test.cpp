// The count-down game played with a game controller: a virtual controller of SDL's plugged in while
// the game runs steers the falling brick with the d-pad and the stick, drops it with A, and asks for
// a pause when it is unplugged.
#include "tests/games/countdown/count_down_fixture.h"

#include "platform/input/input.h"
#include "platform/window/game_controllers.h"
#include "platform/window/input_router.h"

#include <SDL.h>

#include <algorithm>

namespace quillet::countdown_test {
namespace {

using V = Vector2Int;

class GameControllerPlay : public CountDownFixture {
protected:
    GameControllerPlay() { opened = controllers.Open(); }
    ~GameControllerPlay() override {
        if (joystick) SDL_JoystickClose(joystick);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        Input::Reset();
    }

    // A controller with every standard button and axis, plugged in now.
    void PlugIn() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        device = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(device);
        ASSERT_TRUE(joystick) << SDL_GetError();
        Pump();
    }
    void Unplug() {
        SDL_JoystickClose(std::exchange(joystick, nullptr));
        SDL_JoystickDetachVirtual(std::exchange(device, -1));
        Pump();
    }

    // SDL's events of the controller turned into the game's input, then one frame.
    void Pump() {
        SDL_JoystickUpdate();
        SDL_Event e;
        received.clear();
        while (SDL_PollEvent(&e)) controllers.Convert(e, world->time().frameCount + 1, received);
        for (const InputEvent& event : received) InputRouter::Dispatch(event);
        Frames(1);
    }
    void Button(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(joystick, button, 1);
        Pump();
        SDL_JoystickSetVirtualButton(joystick, button, 0);
        Pump();
    }
    void Stick(Sint16 x) {
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, x);
        Pump();
    }
    bool Received(const std::string& key) const {
        return std::any_of(received.begin(), received.end(),
                           [&](const InputEvent& e) { return e.type == InputEvent::Type::Key && e.key == key; });
    }

    GameControllers controllers;
    bool opened = false;
    int device = -1;
    SDL_Joystick* joystick = nullptr;
    std::vector<InputEvent> received;
};

TEST_F(GameControllerPlay, SteersWithTheDpadAndTheStickDropsWithAAndPausesWhenUnplugged) {
    ASSERT_TRUE(opened);
    StoreGame({{V{2, 7}, 4}}, {2, 7}, 9);
    Build();
    PlugIn();  // during the game
    ASSERT_EQ(controllers.connectedCount(), 1);

    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(game->CurrentBrick().x, 1);
    Stick(32767);  // held right: one step, not one a frame
    Stick(32767);
    EXPECT_EQ(game->CurrentBrick().x, 2);
    Stick(12000);  // not yet back: still held
    EXPECT_TRUE(received.empty());
    Stick(0);
    Stick(32767);
    EXPECT_EQ(game->CurrentBrick().x, 3);
    Stick(0);

    Button(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(RunUntil([this] { return IsSteering() && game->CurrentBrick() != V{3, 7}; }));
    EXPECT_EQ(Resting(), (Cells{{V{3, 0}, 4}}));

    Button(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(Input::GetKeyUp("Escape"));  // the back key went down and up
    Unplug();
    EXPECT_EQ(controllers.connectedCount(), 0);
    EXPECT_TRUE(Received("Pause"));
}

}  // namespace
}  // namespace quillet::countdown_test
