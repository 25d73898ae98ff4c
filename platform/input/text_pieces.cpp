/*
 * Cuts text greedily into views of the caller's bytes, so the pieces last only as long as that
 * text.
 */
#include "platform/input/text_pieces.h"

#include <algorithm>

namespace quillet {
namespace {

bool ContinuesACharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::vector<std::string_view> SplitIntoTextPieces(std::string_view text, std::size_t most) {
    std::vector<std::string_view> pieces;
    if (most == 0) return pieces;
    while (!text.empty()) {
        const std::size_t reach = std::min(text.size(), most);
        // With `most` 4 and "abcé", byte 4 continues é, so `take` drops to 3: "abc", then "é".
        std::size_t take = reach;
        while (take < text.size() && take > 0 && ContinuesACharacter(text[take])) --take;
        if (take == 0) take = reach;
        pieces.push_back(text.substr(0, take));
        text.remove_prefix(take);
    }
    return pieces;
}

}  // namespace quillet
