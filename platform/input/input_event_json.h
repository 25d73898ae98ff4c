#pragma once
// Input events as JSON lines, one event a line, stamped with its frame:
//     {"frame":120,"type":"down","x":540,"y":1500}
//     {"frame":5,"type":"key","key":"Left"}
// Pointer events carry "pointer" only when it is not 0; text events "text"; focus and background
// events "value". Coordinates are canvas reference units and are written so they read back exactly.
#include "platform/input/input_event.h"

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

std::string ToJsonLine(const InputEvent& event);

// A line longer than this is not an event of ours (the longest are text events): it is rejected
// unread. Lines are also held to the nesting limit of stored values.
inline constexpr std::size_t kMaxInputLineBytes = 64 * 1024;

// The event of one line, or nullopt with the reason in `error`.
std::optional<InputEvent> ParseInputEventLine(std::string_view line, std::string& error);

// Reads a record file line by line. A broken line is reported with its line number (a warning) and
// skipped; empty lines are ignored.
class InputEventReader {
public:
    explicit InputEventReader(std::istream& in) : in(in) {}
    // The next good event; false at the end of the stream.
    bool Next(InputEvent& out);
    std::size_t brokenLines() const { return broken; }

    static std::vector<InputEvent> ReadAll(std::istream& in);

private:
    std::istream& in;
    std::string buffer;
    std::size_t line = 0;
    std::size_t broken = 0;
};

class InputEventWriter {
public:
    explicit InputEventWriter(std::ostream& out) : out(out) {}
    // Writes one line and flushes it, so a crash keeps everything recorded before it.
    void Write(const InputEvent& event);

private:
    std::ostream& out;
};

}  // namespace quillet
