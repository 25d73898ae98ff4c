/*
 * Passes one event at a time to the polled Input state first and to the current EventSystem
 * second, so UI handlers run when the polled state already includes the event. Without an
 * EventSystem the polled state is still updated.
 */
#include "platform/window/input_router.h"

#include "platform/engine/world.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

#include <cmath>

namespace quillet {

void InputRouter::Dispatch(const InputEvent& event) {
    using Type = InputEvent::Type;
    EventSystem* events = EventSystem::current();
    switch (event.type) {
        case Type::Down:
        case Type::Up:
        case Type::Move:
            // Leaving before Input::Apply keeps the extra finger out of both the polled state and
            // the UI.
            if (!Input::multiTouchEnabled && event.pointerId != 0) return;
            Input::Apply(event);
            if (events) events->ProcessPointer(event);
            break;
        case Type::Key:
            Input::Apply(event);
            if (events) events->ProcessKey(event.key);
            break;
        case Type::Text:
            if (events) events->ProcessText(event.text);
            break;
        case Type::Resize:
            // Sizes below one unit are ignored; others are rounded, so 1079.6 becomes 1080.
            if (World::HasCurrent() && event.x >= 1 && event.y >= 1)
                Canvas::Fit(World::Current(), {static_cast<int>(std::lround(event.x)), static_cast<int>(std::lround(event.y))});
            break;
        case Type::KeyUp:
        case Type::Focus:
        case Type::Background: Input::Apply(event); break;
        case Type::Quit: break;  // the main loop ends itself on it
    }
}

void InputRouter::DispatchBeforeFrame(const World& world, std::vector<InputEvent>& events) {
    for (auto& e : events) {
        // Overwrites any earlier stamp: with frameCount 41, the events carry 42.
        e.frame = world.time().frameCount + 1;
        Dispatch(e);
    }
}

}  // namespace quillet
