#pragma once
// The seed of a game's daily challenge: from the calendar date and the game alone, so every player
// gets the same board and the same pieces that day, and the next day a new one.
#include "platform/system/calendar_date.h"

#include <cstdint>
#include <string_view>

namespace quillet {

std::uint32_t DailySeed(const CalendarDate& date, std::string_view gameId);

}  // namespace quillet
