#pragma once
// The input the game bots produce: presses, drags and keys queued as ordinary input events, which the
// frame loop takes before the next frame and delivers (and records) like a player's. A bot thus
// reaches a game only through what a player can touch or press.
#include "platform/engine/math.h"
#include "platform/input/input_event.h"

#include <string_view>
#include <vector>

namespace quillet {

class World;

class BotInput {
public:
    // A press and release at a canvas point (reference units).
    static void Tap(Vector2 at);
    // The parts of a drag, which a bot spreads over frames as a finger would.
    static void Down(Vector2 at) { Pointer(InputEvent::Type::Down, at); }
    static void Move(Vector2 at) { Pointer(InputEvent::Type::Move, at); }
    static void Up(Vector2 at) { Pointer(InputEvent::Type::Up, at); }
    // A key pressed and released.
    static void Key(std::string_view key);

    // Appends the queued events to `out` in order and empties the queue.
    static void TakeEvents(std::vector<InputEvent>& out);
    static bool HasPending() { return !Queue().empty(); }
    // Delivers the queued events before `world` runs its next frame, as the frame loop does (tests and
    // benchmarks that step a world themselves); `scratch` is the caller's, so a frame allocates
    // nothing. Returns how many it delivered.
    static std::size_t DeliverQueued(const World& world, std::vector<InputEvent>& scratch);

private:
    static void Pointer(InputEvent::Type type, Vector2 at);
    static std::vector<InputEvent>& Queue();
};

}  // namespace quillet
