#pragma once
// Input recorded to, or replayed from, a JSON-lines file: one event a line, stamped with its frame.
#include "platform/input/input_event.h"
#include "platform/system/file_replacement.h"

#include <deque>
#include <memory>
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

// Records into "<file>.tmp", one line written through at a time, so a run that dies keeps everything
// recorded so far there; Finish puts the recording in place of the file. A write that fails drops the
// recording and leaves the file as it was.
class InputRecorder {
public:
    bool Open(const std::string& path);
    void Write(const InputEvent& event);
    // False when the recording could not be kept (logged).
    bool Finish();
    bool IsOpen() const { return out != nullptr; }

private:
    std::unique_ptr<FileReplacement> out;
    std::string line;
};

}  // namespace quillet
