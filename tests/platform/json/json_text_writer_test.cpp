/*
 * Compares two ways of turning a record into JSON: JsonTextWriter, which writes straight into a
 * string, and DumpJson over the value tree built by JsonValue. Both follow the record's Fields,
 * and their output must agree byte for byte. The caller owns the string and can keep it between
 * writes to save allocations.
 */
#include "platform/json/json_text_writer.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace quillet {
namespace {

struct Inner {
    std::vector<int> cells;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("cells", self.cells);
    }
};

struct Record {
    int number = 0;
    bool flag = false;
    float share = 0;
    std::string text;
    Vector2Int cell;
    std::vector<Inner> inners;
    std::optional<int> maybe;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("number", self.number);
        visit("flag", self.flag);
        visit("share", self.share);
        visit("text", self.text);
        visit("cell", self.cell);
        visit("inners", self.inners);
        visit("maybe", self.maybe);
    }
};

std::string Written(const Record& record) {
    std::string out;
    JsonTextWriter(out).Record(record);
    return out;
}

// The stored format is the library's text: the writer must give exactly that, whatever the values.
TEST(JsonTextWriter, WritesTheLibrarysOwnText) {
    // The values sit where two writers would most likely differ: the ends of the int range, very
    // small floats, control characters, empty lists, an absent optional and a byte that is not
    // UTF-8.
    const Record cases[] = {
        {},
        {INT_MIN, true, 0.25f, "Neon", {-3, 12}, {{{1, -2}}, {{}}}, 7},
        {INT_MAX, false, 1e-7f, "quote \" and back\\slash", {0, 0}, {}, std::nullopt},
        {-1, true, -3.5f, "line\nbreak\ttab \x01", {5, 5}, {{{0}}}, 0},
        {42, false, 0, "caf\xc3\xa9 and broken \xff", {1, 2}, {}, -9},
    };
    for (const Record& record : cases) {
        SCOPED_TRACE(record.text);
        EXPECT_EQ(Written(record), DumpJson(JsonValue<Record>::Write(record)));
    }
}

TEST(JsonTextWriter, ASecondWriteOfTheSameSizeReusesTheBuffer) {
    Record record{12, true, 0, "Dark", {2, 7}, {{{1, 2, 3}}}, 4};
    std::string out;
    JsonTextWriter(out).Record(record);
    const char* memory = out.data();
    const std::size_t capacity = out.capacity();
    // 12 and 21 have the same number of digits, so the text keeps its length and needs no larger
    // buffer. Equal data pointers then show that nothing was allocated anew for the string.
    record.number = 21;
    out.clear();
    JsonTextWriter(out).Record(record);
    EXPECT_EQ(out.data(), memory);
    EXPECT_EQ(out.capacity(), capacity);
    EXPECT_EQ(out, DumpJson(JsonValue<Record>::Write(record)));
}

}  // namespace
}  // namespace quillet
