/*
 * Makes a random stream of taps, drags and key presses from a seed, and writes such a stream to a
 * replay file. All choices come from one generator, so one more draw anywhere changes everything
 * after it. Each gesture takes its first frame and returns its last, and a gap follows, which
 * keeps gestures apart and the events in frame order.
 */
#include "tests/app/monkey_input.h"

#include "platform/input/input_event_json.h"

#include <array>
#include <fstream>
#include <random>

namespace quillet::testing {
namespace {

using Type = InputEvent::Type;

// The canvas reference space (y up); drags may leave it by this much, as a captured mouse does.
constexpr float kWidth = 1080, kHeight = 1920, kOvershoot = 120;

class Monkey {
public:
    Monkey(std::uint32_t seed, unsigned long long frames) : random(seed), last(frames) {}

    // Of 100 equally likely draws, 45 give a tap, 20 a drag, 20 an arrow key, 10 the back key, and
    // the last 5 only let time pass. The gap of at least one frame also makes sure that the loop
    // ends.
    std::vector<InputEvent> Play() {
        unsigned long long frame = 1;
        while (frame <= last) {
            const int action = Between(0, 99);
            if (action < 45) {
                frame = Tap(frame);
            } else if (action < 65) {
                frame = Drag(frame);
            } else if (action < 85) {
                static constexpr std::array<const char*, 3> arrows = {"Left", "Right", "Down"};
                frame = Press(frame, arrows[static_cast<std::size_t>(Between(0, 2))]);
            } else if (action < 95) {
                frame = Press(frame, "Escape");  // the back key
            }
            frame += static_cast<unsigned long long>(Between(1, 30));
        }
        return std::move(events);
    }

private:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    float Along(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }

    void Add(unsigned long long frame, Type type, float x = 0, float y = 0, const char* key = "") {
        // A gesture may run past the end and is then cut: with 100 frames, a tap pressed on 98 and
        // released on 103 leaves only its press.
        if (frame > last) return;
        InputEvent event;
        event.frame = frame;
        event.type = type;
        event.x = x;
        event.y = y;
        event.key = key;
        events.push_back(std::move(event));
    }

    unsigned long long Tap(unsigned long long frame) {
        const float x = Along(0, kWidth), y = Along(0, kHeight);
        Add(frame, Type::Down, x, y);
        frame += static_cast<unsigned long long>(Between(1, 8));
        Add(frame, Type::Up, x, y);
        return frame;
    }

    unsigned long long Drag(unsigned long long frame) {
        float x = Along(0, kWidth), y = Along(0, kHeight);
        const float toX = Along(-kOvershoot, kWidth + kOvershoot), toY = Along(-kOvershoot, kHeight + kOvershoot);
        const int steps = Between(3, 20);
        Add(frame, Type::Down, x, y);
        for (int step = 1; step <= steps; ++step) {
            // Dividing the distance left by the steps left gives even moves that end on the
            // target: from 0 to 100 in 4 steps, 100/4, 75/3, 50/2 and 25/1 are 25 each.
            x += (toX - x) / static_cast<float>(steps - step + 1);
            y += (toY - y) / static_cast<float>(steps - step + 1);
            Add(++frame, Type::Move, x, y);
        }
        Add(++frame, Type::Up, x, y);
        return frame;
    }

    unsigned long long Press(unsigned long long frame, const char* key) {
        Add(frame, Type::Key, 0, 0, key);
        frame += static_cast<unsigned long long>(Between(1, 4));
        Add(frame, Type::KeyUp, 0, 0, key);
        return frame;
    }

    std::mt19937 random;
    unsigned long long last;
    std::vector<InputEvent> events;
};

}  // namespace

std::vector<InputEvent> MonkeyInput(std::uint32_t seed, unsigned long long frames) { return Monkey(seed, frames).Play(); }

// Replaces any earlier file at the path. A file that cannot be opened leaves the stream in a
// failed state, which makes the result false.
bool WriteReplayFile(const std::string& path, const std::vector<InputEvent>& events) {
    std::ofstream out(path, std::ios::trunc);
    InputEventWriter writer(out);
    for (const auto& event : events) writer.Write(event);
    return static_cast<bool>(out);
}

}  // namespace quillet::testing
