#pragma once
// Input recorded to, or replayed from, a JSON-lines file: one event a line, stamped with its frame.
#include "platform/input/input_event.h"

#include <deque>
#include <fstream>
#include <string>
#include <vector>

namespace quillet {

class InputReplay {
public:
    // Reads the whole file; broken lines are reported by number and skipped.
    bool Open(const std::string& path);
    // Moves the events of `frame` (and any earlier ones not yet given) into `out`.
    void TakeFrame(unsigned long long frame, std::vector<InputEvent>& out);
    bool Finished() const { return events.empty(); }

private:
    std::deque<InputEvent> events;
};

class InputRecorder {
public:
    bool Open(const std::string& path);
    void Write(const InputEvent& event);
    bool IsOpen() const { return out.is_open(); }

private:
    std::ofstream out;
};

}  // namespace quillet
