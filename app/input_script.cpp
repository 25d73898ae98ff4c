#include "app/input_script.h"

#include "platform/input/input_event_json.h"

#include <spdlog/spdlog.h>

namespace quillet {

bool InputReplay::Open(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        spdlog::error("Could not open the replay file '{}'", path);
        return false;
    }
    auto all = InputEventReader::ReadAll(in);
    events.assign(all.begin(), all.end());
    spdlog::info("Replaying {} input events from '{}'", events.size(), path);
    return true;
}

void InputReplay::TakeFrame(unsigned long long frame, std::vector<InputEvent>& out) {
    while (!events.empty() && events.front().frame <= frame) {
        out.push_back(std::move(events.front()));
        events.pop_front();
    }
}

bool InputRecorder::Open(const std::string& path) {
    out.open(path, std::ios::trunc);
    if (!out) spdlog::error("Could not open the record file '{}'", path);
    return out.is_open();
}

void InputRecorder::Write(const InputEvent& event) {
    if (out.is_open()) InputEventWriter(out).Write(event);
}

}  // namespace quillet
