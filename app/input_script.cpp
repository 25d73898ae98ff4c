/*
 * Replays recorded input frame by frame and records live input as JSON lines. Replay loads all
 * events in Open and then drains them from the front of a queue. Recording goes through one
 * FileReplacement, held from a successful Open until Finish commits and releases it.
 */
#include "app/input_script.h"

#include "platform/input/input_event_json.h"

#include <spdlog/spdlog.h>

#include <fstream>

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
    // Only the front is checked, so the queue relies on frame order: with stamps 3, 5, 4, the last
    // event waits until frame 5.
    while (!events.empty() && events.front().frame <= frame) {
        out.push_back(std::move(events.front()));
        events.pop_front();
    }
}

bool InputRecorder::Open(const std::string& path) {
    out = std::make_unique<FileReplacement>(path);
    if (!out->Failed()) return true;
    spdlog::error("Input cannot be recorded: {}", out->Error());
    out.reset();
    return false;
}

void InputRecorder::Write(const InputEvent& event) {
    if (!out || out->Failed()) return;
    line = ToJsonLine(event);
    line += '\n';
    if (!out->Write(line)) spdlog::error("Input recording stopped: {}", out->Error());
}

bool InputRecorder::Finish() {
    // Finishing when nothing is open counts as success, so a second call is harmless.
    if (!out) return true;
    const bool kept = out->Commit();
    if (!kept) spdlog::error("The input recording is not kept: {}", out->Error());
    out.reset();
    return kept;
}

}  // namespace quillet
