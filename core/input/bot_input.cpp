/*
 * Bots append to one process-wide queue, and taking the events moves them out in the order they
 * were queued.
 */
#include "core/input/bot_input.h"

#include "platform/window/input_router.h"

#include <string>

namespace quillet {

std::vector<InputEvent>& BotInput::Queue() {
    static std::vector<InputEvent> queue;
    return queue;
}

void BotInput::Pointer(InputEvent::Type type, Vector2 at) {
    InputEvent e;
    e.type = type;
    e.x = at.x;
    e.y = at.y;
    Queue().push_back(std::move(e));
}

void BotInput::Tap(Vector2 at) {
    Pointer(InputEvent::Type::Down, at);
    // Both events go into the queue together, so a single take delivers the whole tap.
    Pointer(InputEvent::Type::Up, at);
}

void BotInput::Key(std::string_view key) {
    InputEvent down;
    down.type = InputEvent::Type::Key;
    down.key = std::string(key);
    // Copied before the first event is moved away below, so both carry the key.
    InputEvent up = down;
    up.type = InputEvent::Type::KeyUp;
    Queue().push_back(std::move(down));
    Queue().push_back(std::move(up));
}

void BotInput::TakeEvents(std::vector<InputEvent>& out) {
    auto& queue = Queue();
    for (auto& e : queue) out.push_back(std::move(e));
    queue.clear();
}

std::size_t BotInput::DeliverQueued(const World& world, std::vector<InputEvent>& scratch) {
    // TakeEvents appends, so events left from an earlier call would be delivered and counted
    // again.
    scratch.clear();
    TakeEvents(scratch);
    InputRouter::DispatchBeforeFrame(world, scratch);
    return scratch.size();
}

}  // namespace quillet
