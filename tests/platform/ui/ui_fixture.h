#pragma once
// A headless world with a 1080 x 1920 canvas, an event system and helpers to place rectangles and
// inject input through the router, as the main loop does.
#include "platform/engine/world.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_root.h"
#include "platform/window/input_router.h"

#include <string>
#include <vector>

namespace quillet::testing {

constexpr float kDt = 1.0f / 60.0f;

struct UiFixture {
    World world;
    EventSystem events;
    GameObject* canvas = nullptr;

    UiFixture() {
        Input::Reset();
        Input::multiTouchEnabled = true;
        Canvas::Fit(world, {1080, 1920});
        canvas = ui::CreateCanvas("Canvas");
    }

    // An image whose lower-left corner is at (x, y) of its parent's lower-left corner.
    Image* Box(GameObject* parent, std::string name, Rect r) {
        GameObject* o = CreateObject(std::move(name), parent);
        RectTransform& t = o->transform();
        t.SetAnchor({0, 0});
        t.pivot = {0, 0};
        t.anchoredPosition = {r.x, r.y};
        t.sizeDelta = {r.width, r.height};
        return o->AddComponent<Image>();
    }

    void Send(InputEvent::Type type, float x, float y, int pointer = 0) {
        InputEvent e;
        e.frame = world.time().frameCount + 1;
        e.type = type;
        e.x = x;
        e.y = y;
        e.pointerId = pointer;
        InputRouter::Dispatch(e);
    }
    void Down(float x, float y, int pointer = 0) { Send(InputEvent::Type::Down, x, y, pointer); }
    void Move(float x, float y, int pointer = 0) { Send(InputEvent::Type::Move, x, y, pointer); }
    void Up(float x, float y, int pointer = 0) { Send(InputEvent::Type::Up, x, y, pointer); }
    void Key(std::string key, InputEvent::Type type = InputEvent::Type::Key) {
        InputEvent e;
        e.type = type;
        e.key = std::move(key);
        InputRouter::Dispatch(e);
    }
    void Type(std::string text) {
        InputEvent e;
        e.type = InputEvent::Type::Text;
        e.text = std::move(text);
        InputRouter::Dispatch(e);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kDt);
    }
};

}  // namespace quillet::testing
