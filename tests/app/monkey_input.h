#pragma once
// Random input for the whole app, as a player mashing the screen would give it: taps, drags (now and
// then past the edge of the screen), arrow keys and back presses, each stamped with its frame. The
// same seed gives the same events.
#include "platform/input/input_event.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quillet::testing {

// Events for frames 1 to `frames`, in frame order.
std::vector<InputEvent> MonkeyInput(std::uint32_t seed, unsigned long long frames);

// Writes `events` as a replay file (JSON lines); false when the file cannot be written.
bool WriteReplayFile(const std::string& path, const std::vector<InputEvent>& events);

}  // namespace quillet::testing
