#pragma once
// Numbers given on the command line: plain decimal digits only (no sign, no 0x or leading-zero octal
// reading, no exponent, no inf or nan), checked against their range. Leading zeros are decimal: "010"
// is ten.
#include <cstdint>
#include <optional>
#include <string_view>

namespace quillet {

// A whole number from `min` to `max`.
std::optional<std::uint64_t> ParseWholeNumber(std::string_view text, std::uint64_t min, std::uint64_t max);

// A number of seconds above 0 and at most `max`, with or without a fractional part ("0.016", "1").
std::optional<float> ParseSeconds(std::string_view text, float max);

}  // namespace quillet
