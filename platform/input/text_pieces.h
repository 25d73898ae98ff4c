#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace quillet {

// Typed text cut into pieces of at most `most` bytes (a system text event carries a few dozen), never
// splitting a UTF-8 character. Bytes with no character start within reach (text that is not UTF-8)
// go on as a whole piece, so every piece takes at least one byte and the cut always ends.
std::vector<std::string_view> SplitIntoTextPieces(std::string_view text, std::size_t most);

}  // namespace quillet
