// Polled key and pointer state as seen from inside a frame, and the focus and background events.
#include "platform/input/input.h"
#include "platform/window/input_router.h"
#include "platform/engine/world.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// Samples Input during each Update.
struct KeyProbe : Component {
    std::vector<std::string> seen;
    void Update() override {
        std::string s;
        if (Input::GetKeyDown("Left")) s += "down ";
        if (Input::GetKey("left")) s += "held ";
        if (Input::GetKeyUp("LEFT")) s += "up ";
        if (Input::GetMouseButtonDown(0)) s += "press ";
        if (Input::GetMouseButtonUp(0)) s += "release ";
        seen.push_back(s);
    }
};

void Send(InputEvent::Type type, std::string key = {}) {
    InputEvent e;
    e.type = type;
    e.key = std::move(key);
    e.x = 10;
    e.y = 20;
    InputRouter::Dispatch(e);
}

TEST(InputTest, KeyAndPointerStatesBelongToTheFrameAfterTheEvent) {
    Input::Reset();
    World world;
    auto* probe = world.CreateObject("probe")->AddComponent<KeyProbe>();
    world.Step(kDt);  // Start
    Send(InputEvent::Type::Key, "Left");
    Send(InputEvent::Type::Down);
    world.Step(kDt);
    world.Step(kDt);
    Send(InputEvent::Type::KeyUp, "Left");
    Send(InputEvent::Type::Up);
    world.Step(kDt);
    world.Step(kDt);
    Send(InputEvent::Type::Key, "Left");  // pressed and released before one frame
    Send(InputEvent::Type::KeyUp, "Left");
    world.Step(kDt);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"", "down held press ", "held ", "up release ", "", "down held up "}));
    EXPECT_EQ(Input::mousePosition(), (Vector2{10, 20}));
}

// Two readers of one key in one frame: whichever updates first and uses the press is the only one
// that sees it; a reader that only looks leaves it to the next.
struct KeyUser : Component {
    bool use = true;
    int taken = 0;
    void Update() override {
        if (use ? Input::UseKeyDown("Escape") : Input::GetKeyDown("Escape")) ++taken;
    }
};

TEST(InputTest, AUsedPressReadsAsNotDownForTheRestOfTheFrame) {
    Input::Reset();
    World world;
    auto* first = world.CreateObject("first")->AddComponent<KeyUser>();
    auto* second = world.CreateObject("second")->AddComponent<KeyUser>();
    world.Step(kDt);
    Send(InputEvent::Type::Key, "Escape");
    world.Step(kDt);
    EXPECT_EQ(first->taken, 1);
    EXPECT_EQ(second->taken, 0);

    first->use = false;  // only looks: the press stays for the second reader
    Send(InputEvent::Type::KeyUp, "Escape");
    Send(InputEvent::Type::Key, "Escape");
    world.Step(kDt);
    EXPECT_EQ(first->taken, 2);
    EXPECT_EQ(second->taken, 1);
    EXPECT_TRUE(Input::GetKey("Escape"));  // still held: only the press was taken
}

TEST(InputTest, FocusAndBackgroundEventsReachListeners) {
    Input::Reset();
    std::vector<std::string> heard;
    auto a = Input::focusChanged.Subscribe([&](bool on) { heard.push_back(on ? "focus" : "blur"); });
    auto b = Input::wentToBackground.Subscribe([&](bool away) { heard.push_back(away ? "away" : "back"); });
    for (auto [type, value] : {std::pair{InputEvent::Type::Focus, false}, {InputEvent::Type::Background, true},
                               {InputEvent::Type::Background, false}, {InputEvent::Type::Focus, true}}) {
        InputEvent e;
        e.type = type;
        e.value = value;
        InputRouter::Dispatch(e);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"blur", "away", "back", "focus"}));
}

}  // namespace
}  // namespace quillet
