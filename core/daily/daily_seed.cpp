/*
 * Hashes the date's text, then the game's identifier, and XORs the 64-bit hash's two halves into a
 * 32-bit seed.
 */
#include "core/daily/daily_seed.h"

#include "platform/engine/fnv1a.h"

namespace quillet {

std::uint32_t DailySeed(const CalendarDate& date, std::string_view gameId) {
    Fnv1a hash;
    hash.Text(DateText(date));
    hash.Text(gameId);
    const std::uint64_t value = hash.Value();
    return static_cast<std::uint32_t>(value ^ (value >> 32));
}

}  // namespace quillet
