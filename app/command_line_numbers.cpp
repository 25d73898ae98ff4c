#include "app/command_line_numbers.h"

#include "platform/engine/float_chars.h"

#include <charconv>
#include <cmath>

namespace quillet {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits, optionally with one decimal point between or after them.
bool IsPlainDecimal(std::string_view text, bool allowPoint) {
    bool digits = false;
    bool point = false;
    for (char c : text) {
        if (IsDigit(c)) {
            digits = true;
        } else if (c == '.' && allowPoint && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // False for empty text and for a lone ".", which pass the loop without a digit.
    return digits;
}

}  // namespace

std::optional<std::uint64_t> ParseWholeNumber(std::string_view text, std::uint64_t min, std::uint64_t max) {
    if (!IsPlainDecimal(text, /*allowPoint=*/false)) return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // 2^64 is all digits but does not fit: `ec` reports it, so it is refused rather than wrapped.
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return std::nullopt;
    return value;
}

std::optional<float> ParseSeconds(std::string_view text, float max) {
    if (!IsPlainDecimal(text, /*allowPoint=*/true)) return std::nullopt;
    float value = 0;
    // Too small for a float reads as out of range, not as 0.
    // The text is plain decimal (checked above), so the general form reads it as the fixed one would.
    if (FloatFromChars(text, value) != text.size() || !std::isfinite(value) || !(value > 0) || value > max)
        return std::nullopt;
    return value;
}

}  // namespace quillet
