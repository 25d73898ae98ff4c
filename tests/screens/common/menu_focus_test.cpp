// Menus driven by a game controller: a virtual controller of SDL's moves the highlight through the
// buttons a touch could reach with the d-pad, presses with A, goes back with B and pauses with Start.
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/window/game_controllers.h"
#include "platform/window/input_router.h"
#include "screens/common/menu_focus.h"
#include "screens/home/ctr_home.h"
#include "screens/mypage/profile_popups.h"
#include "screens/play/ctr_ui.h"
#include "screens/play/popup_pause.h"
#include "profile/game_data.h"
#include "tests/screens/common/screens_fixture.h"

#include <SDL.h>

namespace quillet::testing {
namespace {

class ControllerMenus : public ScreensFixture {
protected:
    ControllerMenus() {
        RegisterProfilePopups();  // the exit question
        opened = controllers.Open();
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        device = SDL_JoystickAttachVirtualEx(&desc);
        if (device >= 0) joystick = SDL_JoystickOpen(device);
    }
    ~ControllerMenus() override {
        if (joystick) SDL_JoystickClose(joystick);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        Input::Reset();
    }

    // SDL's events of the controller turned into the game's input, then one frame.
    void Pump() {
        SDL_JoystickUpdate();
        SDL_Event e;
        std::vector<InputEvent> received;
        while (SDL_PollEvent(&e)) controllers.Convert(e, world.time().frameCount + 1, received);
        for (const InputEvent& event : received) InputRouter::Dispatch(event);
        Step();
    }
    void Press(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(joystick, button, 1);
        Pump();
        SDL_JoystickSetVirtualButton(joystick, button, 0);
        Pump();
        StepFor(0.3f);  // popups fade on unscaled time
    }
    std::string Focused() {
        MenuFocus* focus = FindObjectOfType<MenuFocus>();
        Selectable* control = focus ? focus->Focused() : nullptr;
        return control ? control->gameObject().name() : "";
    }
    bool FrameShown() {
        MenuFocus* focus = FindObjectOfType<MenuFocus>();
        return focus && focus->frame && focus->frame->gameObject().activeInHierarchy();
    }

    GameControllers controllers;
    bool opened = false;
    int device = -1;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(ControllerMenus, TheDpadMovesThroughTheTopPopupAndAPressesWhatIsFocused) {
    ASSERT_TRUE(opened && joystick) << SDL_GetError();
    GameData::SetNickName("Tester");  // no name popup in the way
    Load("2_Home");
    StepFor(0.6f);
    ASSERT_TRUE(CtrHome::Current());
    Pump();  // the controller arrives
    EXPECT_FALSE(FrameShown());  // nothing shows until the controller is used

    Press(SDL_CONTROLLER_BUTTON_B);  // back on the home screen: the exit question
    ASSERT_TRUE(world.Find("Popup_Exit"));
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // the first press shows where the focus is
    EXPECT_EQ(Focused(), "Cancel");  // the buttons under the popup's dimmer are out of reach
    EXPECT_TRUE(FrameShown());
    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(Focused(), "OK");
    Press(SDL_CONTROLLER_BUTTON_DPAD_UP);  // nothing above: it stays
    EXPECT_EQ(Focused(), "OK");
    Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(Focused(), "Cancel");

    Press(SDL_CONTROLLER_BUTTON_A);
    StepFor(0.5f);
    EXPECT_FALSE(world.Find("Popup_Exit"));  // cancelled, the home screen is back
    EXPECT_FALSE(FrameShown());              // its button went with it

    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);  // the home screen's buttons take the focus now
    EXPECT_NE(Focused(), "");
}

TEST_F(ControllerMenus, StartPausesTheGameAndTheDpadAndAResumeIt) {
    ASSERT_TRUE(opened && joystick) << SDL_GetError();
    Load("3_Play");
    StepFor(0.3f);
    Pump();  // the controller arrives
    PopupPause& pause = *CtrUI::instance()->_PopupPause.Get();

    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // the game takes the d-pad while it runs
    EXPECT_EQ(Focused(), "");

    Press(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(pause.isOn);
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(Focused(), "MusicLeftButton");
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(Focused(), "PauseResumeButton");
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(pause.isOn);
    EXPECT_EQ(Time::timeScale(), 1.0f);

    Press(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(pause.isOn);
    Press(SDL_CONTROLLER_BUTTON_B);  // B is the back key: it closes the popup again
    EXPECT_FALSE(pause.isOn);
}

}  // namespace
}  // namespace quillet::testing
