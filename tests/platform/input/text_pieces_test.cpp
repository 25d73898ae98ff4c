// Typed text cut into the pieces a text event carries: whole characters, and an end even for bytes
// that are not UTF-8.
#include "platform/input/text_pieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet::testing {
namespace {

struct PiecesCase {
    const char* name;
    std::string text;
    std::size_t most;
    std::vector<std::string> pieces;
};

class TextPieces : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(TextPieces, CutsWholeCharactersAndAlwaysEnds) {
    const PiecesCase& c = GetParam();
    std::vector<std::string> got;
    for (std::string_view piece : SplitIntoTextPieces(c.text, c.most)) got.emplace_back(piece);
    EXPECT_EQ(got, c.pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextPieces,
    ::testing::Values(PiecesCase{"empty", "", 4, {}},
                      PiecesCase{"fits", "abc", 4, {"abc"}},
                      PiecesCase{"ascii_cut", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
                      // "é" is two bytes: a cut after 3 bytes would split it.
                      PiecesCase{"keeps_characters_whole", "ab\xC3\xA9z", 3, {"ab", "\xC3\xA9z"}},
                      PiecesCase{"four_byte_character", "\xF0\x9F\x98\x80x", 4, {"\xF0\x9F\x98\x80", "x"}},
                      // Only continuation bytes: no character starts within reach.
                      PiecesCase{"not_utf8", std::string(7, '\x80'), 3,
                                 {std::string(3, '\x80'), std::string(3, '\x80'), std::string(1, '\x80')}},
                      PiecesCase{"no_room", "abc", 0, {}}),
    [](const ::testing::TestParamInfo<PiecesCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet::testing
