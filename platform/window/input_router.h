#pragma once
// Feeds one input event to everything that reads input: the polled Input state, the UI
// EventSystem (pointer presses, drags, clicks, text fields) and the canvas size (on a resize).
// The main loop calls it for each event before it steps the world.
#include "platform/input/input_event.h"

#include <vector>

namespace quillet {

class World;

class InputRouter {
public:
    // With Input::multiTouchEnabled off, pointers other than pointer 0 are dropped here.
    static void Dispatch(const InputEvent& event);
    // Delivers a frame's input before `world` runs its next frame, each event stamped with that
    // frame's number, as the frame loop delivers what the bots queued.
    static void DispatchBeforeFrame(const World& world, std::vector<InputEvent>& events);
};

}  // namespace quillet
