// The hash behind kept files and recipe keys must match the published FNV-1a values: a change here
// would silently turn every kept music file into a miss.
#include "platform/engine/fnv1a.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

std::uint64_t HashOf(std::string_view text) {
    Fnv1a hash;
    for (char c : text) hash.Byte(static_cast<unsigned char>(c));
    return hash.Value();
}

TEST(Fnv1a, MatchesThePublishedValues) {
    EXPECT_EQ(HashOf(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(HashOf("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(HashOf("foobar"), 0x85944171f73967e8ull);
}

TEST(Fnv1a, WordsAreLittleEndianAndTextCarriesItsLength) {
    Fnv1a word, bytes;
    word.Word(0x0102030405060708ull);
    for (unsigned char b : {8, 7, 6, 5, 4, 3, 2, 1}) bytes.Byte(b);
    EXPECT_EQ(word.Value(), bytes.Value());

    Fnv1a split, joined;
    split.Text("ab");
    split.Text("c");
    joined.Text("a");
    joined.Text("bc");
    EXPECT_NE(split.Value(), joined.Value());
}

}  // namespace
}  // namespace quillet
