#pragma once
// Floating-point text in the form of std::to_chars / std::from_chars: the shortest text that reads
// back to the same value, and reading without locale, leading blanks or a plus sign. Standard
// libraries without floating-point to_chars (the browser build's) use the portable forms below.
#include <cstddef>
#include <string_view>

namespace quillet {

// Writes the shortest text of value into [first, last); returns its end, or nullptr when it does not fit.
char* FloatToChars(char* first, char* last, float value);

// Reads a number at the start of text; returns how many characters it took, or 0 when none could be
// read or the number is out of the type's range (value is then unchanged).
std::size_t FloatFromChars(std::string_view text, float& value);
std::size_t FloatFromChars(std::string_view text, double& value);

namespace portable {
// The same on the C library alone; compiled everywhere so it is tested where std has both.
char* FloatToChars(char* first, char* last, float value);
std::size_t FloatFromChars(std::string_view text, float& value);
std::size_t FloatFromChars(std::string_view text, double& value);
}  // namespace portable

}  // namespace quillet
