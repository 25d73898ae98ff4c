/*
 * Checks how records and lists of records become JSON text and come back. A record type names its
 * members once in Fields, and both WriteRecord and ReadRecord go through that list. Reading has
 * two levels of failure: text that is no usable object makes ReadRecord return false, while a
 * single field of the wrong kind keeps its old value and the read still succeeds. Both leave a
 * warning that names the key passed in, which the tests look up in the log's recent messages.
 */
#include "platform/json/json_records.h"

#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quillet {
namespace {

struct Entry {
    std::string name;
    int count = 0;
    // Self is deduced as const when writing and as non-const when reading, so one list serves both
    // directions. The names given here are the stored keys; renaming one makes existing text lose
    // that field.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("name", self.name);
        visit("count", self.count);
    }
};

// Fields deliberately declared out of alphabetical order: the stored order must follow the declaration.
struct Sample {
    int zeta = 0;
    float alpha = 0;
    bool isOn = false;
    std::string label;
    std::vector<int> cells;
    Vector2Int cell;
    std::vector<Entry> entries;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("zeta", self.zeta);
        visit("alpha", self.alpha);
        visit("isOn", self.isOn);
        visit("label", self.label);
        visit("cells", self.cells);
        visit("cell", self.cell);
        visit("entries", self.entries);
    }
};

struct Holder {
    std::optional<Entry> entry;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("entry", self.entry);
    }
};

// The warnings are checked through Log::Contains and Log::WarningCount even though the level is
// off. Clearing first matters because messages left by an earlier test would otherwise be counted
// here.
class JsonRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Init(spdlog::level::off);
        Log::ClearRecent();
    }
};

// 0.1f must come out as 0.1, not as the longer digits of its double value, and the empty label is
// written rather than left out.
TEST_F(JsonRecordsTest, WritesKeysInDeclaredOrderWithTheirKinds) {
    Sample sample;
    sample.zeta = -3;
    sample.alpha = 0.1f;
    sample.isOn = true;
    sample.cells = {0, 2, 4};
    sample.cell = {1, 5};
    sample.entries = {{"a", 1}};
    EXPECT_EQ(WriteRecord(sample),
              R"({"zeta":-3,"alpha":0.1,"isOn":true,"label":"","cells":[0,2,4],"cell":{"x":1,"y":5},)"
              R"("entries":[{"name":"a","count":1}]})");
}

// The floats are compared exactly, not nearly: one third has no finite decimal form, so the text
// must carry enough digits to give back the same float. 2147483647 is the largest int.
TEST_F(JsonRecordsTest, RoundTripsEveryKind) {
    Sample sample;
    sample.zeta = 2147483647;
    sample.alpha = 1.0f / 3.0f;
    sample.isOn = true;
    sample.label = "h\u00e9llo \"quoted\"";
    sample.cells = {7, 0, 9};
    sample.cell = {-2, 3};
    sample.entries = {{"x", 1}, {"y", 2}};
    Sample read;
    ASSERT_TRUE(ReadRecord(WriteRecord(sample), read, "sample"));
    EXPECT_EQ(read.zeta, sample.zeta);
    EXPECT_EQ(read.alpha, sample.alpha);
    EXPECT_EQ(read.isOn, sample.isOn);
    EXPECT_EQ(read.label, sample.label);
    EXPECT_EQ(read.cells, sample.cells);
    EXPECT_EQ(read.cell, sample.cell);
    ASSERT_EQ(read.entries.size(), 2u);
    EXPECT_EQ(read.entries[1].name, "y");
    EXPECT_EQ(read.entries[1].count, 2);
    EXPECT_EQ(Log::WarningCount(), 0u);
}

// Missing and unknown keys are no error and give no warning. The rule also holds inside a nested
// record: cell has y but no x, so x stays 0, and its unknown z is skipped.
TEST_F(JsonRecordsTest, ReadFillsPresentKeysIgnoresUnknownAndKeepsTheRest) {
    Sample read;
    read.label = "kept";
    read.cells = {1};
    ASSERT_TRUE(ReadRecord(R"({"surplus":{"deep":[1,2]},"zeta":5,"cell":{"y":9,"z":1}})", read, "sample"));
    EXPECT_EQ(read.zeta, 5);
    EXPECT_EQ(read.label, "kept");
    EXPECT_EQ(read.cells, std::vector<int>{1});
    EXPECT_EQ(read.cell, Vector2Int(0, 9));
    EXPECT_EQ(Log::WarningCount(), 0u);
}

// ReadRecord still returns true here, since one bad field does not spoil the record. Numbers are
// neither rounded nor wrapped: 1.5 must not become 1, and 4294967296 is 2^32, which would turn
// into 0 if cut to 32 bits.
TEST_F(JsonRecordsTest, FieldOfWrongKindKeepsItsValueAndWarnsWithKeyAndField) {
    struct Case {
        const char* text;
        const char* field;
    };
    const Case cases[] = {
        {R"({"zeta":"5"})", "zeta"},
        {R"({"zeta":1.5})", "zeta"},
        {R"({"zeta":4294967296})", "zeta"},
        {R"({"zeta":-4294967296})", "zeta"},
        {R"({"isOn":1})", "isOn"},
        {R"({"label":null})", "label"},
        {R"({"alpha":"0.5"})", "alpha"},
        // Beyond float's range: it would read as infinity and be written back as null.
        {R"({"alpha":1e39})", "alpha"},
        {R"({"alpha":-1e300})", "alpha"},
        // One bad entry rejects the whole list: taking the rest would shift every later cell.
        {R"({"cells":[1,"2",3]})", "cells"},
        {R"({"cells":{"0":1}})", "cells"},
        {R"({"cell":[1,2]})", "cell"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Log::ClearRecent();
        // The fields start from values other than their defaults, so a reader that resets a bad
        // field is caught as well as one that takes the bad value.
        Sample read;
        read.zeta = 11;
        read.alpha = 0.25f;
        read.label = "kept";
        read.cells = {8, 8};
        read.cell = {4, 4};
        ASSERT_TRUE(ReadRecord(c.text, read, "myKey"));
        EXPECT_EQ(read.zeta, 11);
        EXPECT_EQ(read.alpha, 0.25f);
        EXPECT_FALSE(read.isOn);
        EXPECT_EQ(read.label, "kept");
        EXPECT_EQ(read.cells, (std::vector<int>{8, 8}));
        EXPECT_EQ(read.cell, Vector2Int(4, 4));
        EXPECT_TRUE(Log::Contains("'myKey'", spdlog::level::warn));
        EXPECT_TRUE(Log::Contains(std::string("'") + c.field + "'", spdlog::level::warn));
    }
}

TEST_F(JsonRecordsTest, BadTextCountsAsMissingAndWarnsWithItsKey) {
    // One object around eight arrays makes nine levels, already more than the default limit
    // allows.
    const std::string tooDeep = std::string(R"({"a":)") + std::string(8, '[') + std::string(8, ']') + "}";
    // A parser that calls itself for each bracket could run out of stack at this depth, so the
    // limit has to stop it early.
    const std::string hugeNesting = std::string(100000, '[') + std::string(100000, ']');
    const std::string invalidUtf8 = "{\"label\":\"a\xff\"}";
    // Several of these are valid JSON, such as 42 and null, but a record can only be read from an
    // object.
    const std::string texts[] = {"", "   ", "not json", "{", R"({"zeta":1,})", "[1,2]", "42", "\"text\"", "null",
                                 tooDeep, hugeNesting, invalidUtf8};
    for (const auto& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        Log::ClearRecent();
        Sample read;
        read.zeta = 11;
        EXPECT_FALSE(ReadRecord(text, read, "GameController_Test"));
        EXPECT_EQ(read.zeta, 11);
        EXPECT_TRUE(Log::Contains("'GameController_Test'", spdlog::level::warn));
    }
}

// Object, array and object make three levels and just fit. The innermost array in the second text
// is a fourth level and is refused even though it is empty.
TEST_F(JsonRecordsTest, DepthLimitCountsTheOutermostContainerAsOne) {
    JsonLimits limits{3};
    EXPECT_TRUE(ParseJson(R"({"a":[{"b":1}]})", "k", limits).has_value());
    EXPECT_FALSE(ParseJson(R"({"a":[{"b":[]}]})", "k", limits).has_value());
    EXPECT_TRUE(Log::Contains("nested deeper than 3", spdlog::level::warn));
}

// Writing repairs what reading refuses: the bytes ff and fe never occur in UTF-8, and ef bf bd is
// the encoding of the replacement character U+FFFD. The text written is therefore readable again.
TEST_F(JsonRecordsTest, InvalidUtf8IsWrittenWithReplacementCharacters) {
    Sample sample;
    sample.label = "ok\xff\xfe end";
    const std::string text = WriteRecord(sample);
    EXPECT_NE(text.find("ok\xef\xbf\xbd"), std::string::npos);
    Sample read;
    ASSERT_TRUE(ReadRecord(text, read, "sample"));
    EXPECT_EQ(read.label.substr(0, 2), "ok");
    EXPECT_NE(read.label.find(" end"), std::string::npos);
}

TEST_F(JsonRecordsTest, OptionalRecordIsNullWhenAbsent) {
    Holder holder;
    EXPECT_EQ(WriteRecord(holder), R"({"entry":null})");
    holder.entry = Entry{"e", 2};
    EXPECT_EQ(WriteRecord(holder), R"({"entry":{"name":"e","count":2}})");

    Holder read;
    // An object creates the missing entry first and then fills it, so name keeps its default. Only
    // an explicit null clears an entry; a value of the wrong kind does not.
    ASSERT_TRUE(ReadRecord(R"({"entry":{"count":4}})", read, "holder"));
    ASSERT_TRUE(read.entry.has_value());
    EXPECT_EQ(read.entry->count, 4);
    ASSERT_TRUE(ReadRecord(R"({"entry":7})", read, "holder"));
    EXPECT_TRUE(read.entry.has_value());  // wrong kind: kept
    ASSERT_TRUE(ReadRecord(R"({"entry":null})", read, "holder"));
    EXPECT_FALSE(read.entry.has_value());
}

TEST_F(JsonRecordsTest, ListsOfRecordsRoundTripAndRejectOtherShapes) {
    const std::vector<Entry> entries = {{"first", 3}, {"second", -1}};
    const std::string text = WriteList(entries);
    EXPECT_EQ(text, R"([{"name":"first","count":3},{"name":"second","count":-1}])");
    const auto read = ReadList<Entry>(R"([{"count":3,"name":"first","extra":true},{"name":"second","count":-1}])",
                                      "/SampleRankingData.json");
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0].name, "first");
    EXPECT_EQ((*read)[1].count, -1);
    EXPECT_EQ(Log::WarningCount(), 0u);

    // A list is read whole or not at all: the good first entry in the second text is not returned
    // when the 3 after it is refused.
    for (const char* bad : {"{}", R"([{"name":"a"},3])", "[[]]", "oops"}) {
        SCOPED_TRACE(bad);
        Log::ClearRecent();
        EXPECT_FALSE(ReadList<Entry>(bad, "/SampleRankingData.json").has_value());
        EXPECT_TRUE(Log::Contains("'/SampleRankingData.json'", spdlog::level::warn));
    }
    EXPECT_EQ(ReadList<Entry>("[]", "empty")->size(), 0u);
}

}  // namespace
}  // namespace quillet
