/*
 * Checks the text form of an undo record in both directions: WriteRecord turns a record into JSON,
 * and CheckStoredUndo reads such text back and judges whether it can be used. The first test ties
 * the two together with a round trip. The table then feeds texts straight to the check and
 * compares the exact reason given for each refusal.
 */
#include "core/state/undo_record.h"

#include "core/state/counter_limits.h"
#include "platform/json/json_records.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet {
namespace {

// The state is itself JSON kept as a string, so its quotes are escaped in the expected text. The
// numeric fields all have different values, so two swapped keys would show.
TEST(UndoRecord, IsStoredWithItsKeysInOrderAndReadsBackTheSame) {
    UndoRecord record;
    record.state = R"({"score":3})";
    record.pieces = {2, 4};
    record.coinsBefore = 7;
    record.starsBefore = 2;
    record.coinsEarned = 1;
    record.starsEarned = 3;
    record.settled = false;
    record.freeUndos = 0;
    const std::string text = WriteRecord(record);
    EXPECT_EQ(text,
              R"({"state":"{\"score\":3}","pieces":[2,4],"coinsBefore":7,"starsBefore":2,"coinsEarned":1,)"
              R"("starsEarned":3,"settled":false,"freeUndos":0})");
    const StoredUndo stored = CheckStoredUndo(text);
    ASSERT_TRUE(stored.usable) << stored.reason;
    // Writing the record again compares every stored field at once.
    EXPECT_EQ(WriteRecord(stored.record), text);
}

struct StoredCase {
    const char* name;
    std::string text;
    const char* reason;  // empty: usable
};

// TooManyStars is built from kMaxStars, so it stays one above the limit if the limit changes.
// StateNotAnObject holds a state that parses, as the number 12, and must still be refused.
const StoredCase StoredCases[] = {
    {"NoStep", R"({"state":"","freeUndos":1})", ""},
    {"MissingKeysKeepTheirDefaults", "{}", ""},
    {"NotJson", "{", "it is not valid JSON"},
    {"NotAnObject", "[1]", "it is not an object"},
    {"StateNotJson", R"({"state":"{\"score\":"})", "its state is not valid JSON"},
    {"StateNotAnObject", R"({"state":"12"})", "its state is not an object"},
    {"NegativeTokens", R"({"coinsEarned":-1})", "its tokens are out of range"},
    {"TooManyStars", R"({"starsBefore":)" + std::to_string(kMaxStars + 1) + "}", "its stars are out of range"},
    {"NegativePiece", R"({"pieces":[2,-4]})", "a piece is below 0"},
    {"ExtraFreeUndos", R"({"freeUndos":5})", "its free undos are out of range"},
};

class StoredUndoCheck : public ::testing::TestWithParam<StoredCase> {};

// An empty reason and usable must agree, so both are checked against the same column.
TEST_P(StoredUndoCheck, AcceptsOnlyWhatPlayWrites) {
    const StoredCase& c = GetParam();
    const StoredUndo stored = CheckStoredUndo(c.text);
    EXPECT_EQ(stored.reason, c.reason);
    EXPECT_EQ(stored.usable, std::string(c.reason).empty());
    if (!stored.usable) {
        // A damaged record gives neither a step back nor a free undo.
        EXPECT_FALSE(stored.record.HasStep());
        EXPECT_EQ(stored.record.freeUndos, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Records, StoredUndoCheck, ::testing::ValuesIn(StoredCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
