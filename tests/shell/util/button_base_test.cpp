// The press effect: shrinks on a finger down and springs back on the finger up, on unscaled time,
// moving only the first child when asked to.
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/input/input_event.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_root.h"
#include "shell/util/button_base.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// The parameter is the flag handed to ButtonBase: false scales the button itself, true its first
// child.
class ButtonBaseTest : public ::testing::TestWithParam<bool> {
protected:
    // Down and up share one point, so the release lands where the press did and can count as a
    // click.
    void Press(InputEvent::Type type) {
        InputEvent event;
        event.type = type;
        event.x = 540;
        event.y = 960;
        events.ProcessPointer(event);
    }
    // At 60 frames a second, 12 frames give the press 0.2 seconds and 30 give the release 0.5.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60.0f);
    }

    World world;
    EventSystem events;
};

TEST_P(ButtonBaseTest, ScalesItsTargetWhilePressedEvenWhenPaused) {
    const bool isOtherTarget = GetParam();
    GameObject* canvas = ui::CreateCanvas("Canvas");
    Button* button = ui::MakeButton(canvas, "Play", "", "PLAY");
    int clicks = 0;
    auto clicked = button->onClick.Subscribe([&] { ++clicks; });
    button->gameObject().AddComponent<ButtonBase>(isOtherTarget);
    GameObject& self = button->gameObject();
    GameObject& label = *self.GetChild(0);
    GameObject& moving = isOtherTarget ? label : self;
    GameObject& still = isOtherTarget ? self : label;

    // With scaled time stopped, an effect running on it would stay at 1.0 and miss the 0.95
    // expected below.
    Time::SetTimeScale(0);
    Press(InputEvent::Type::Down);
    Frames(12);
    EXPECT_NEAR(moving.transform().localScale.x, 0.95f, 1e-4f);
    EXPECT_EQ(still.transform().localScale.x, 1.0f);

    Press(InputEvent::Type::Up);
    Frames(30);
    EXPECT_NEAR(moving.transform().localScale.x, 1.0f, 1e-4f);
    EXPECT_EQ(clicks, 1);  // the click is still the button's
}

// Bool() yields false and true, so the test runs once as Own and once as FirstChild.
INSTANTIATE_TEST_SUITE_P(OwnOrChild, ButtonBaseTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FirstChild" : "Own"; });

}  // namespace
}  // namespace quillet
