// Replay files are read line by line into input events. A line must never crash the reader, and an
// event read from a line must write a line that reads back to the same event (recording a replayed
// run gives the same file).
#include "fuzz/fuzz_check.h"
#include "platform/input/input_event_json.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using namespace quillet;

bool SameEvent(const InputEvent& a, const InputEvent& b) {
    return a.frame == b.frame && a.type == b.type && a.x == b.x && a.y == b.y && a.pointerId == b.pointerId &&
           a.key == b.key && a.text == b.text && a.value == b.value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::string error;
    if (const auto event = ParseInputEventLine(text, error)) {
        const std::string line = ToJsonLine(*event);
        const auto again = ParseInputEventLine(line, error);
        FUZZ_CHECK(again.has_value());
        FUZZ_CHECK(SameEvent(*event, *again));
        FUZZ_CHECK(ToJsonLine(*again) == line);
    } else {
        FUZZ_CHECK(!error.empty());
    }

    // The same bytes as a whole file: every line is either an event or counted as broken.
    std::istringstream in(text);
    InputEventReader reader(in);
    InputEvent event;
    std::size_t events = 0;
    while (reader.Next(event)) ++events;
    std::istringstream again(text);
    std::size_t lines = 0;
    for (std::string line; std::getline(again, line);) ++lines;
    FUZZ_CHECK(events + reader.brokenLines() <= lines);
    return 0;
}
