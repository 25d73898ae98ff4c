// The hint file is read like any outside file: broken entries are dropped or cut, never trusted; and the
// shipped file gives every hosted game a hint of one or two lines that fit the card.
#include "screens/play/game_hints.h"

#include "core/state/game_ids.h"

#include <gtest/gtest.h>

namespace quillet::testing {
namespace {

TEST(GameHints, EntriesAreCheckedOneByOne) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<std::string> games;  // the games kept, in order
    };
    const Case cases[] = {
        {"two good entries", R"({"hints":[{"game":"a","lines":["x"]},{"game":"b","lines":["y","z"]}]})", {"a", "b"}},
        {"no game", R"({"hints":[{"lines":["x"]},{"game":"b","lines":["y"]}]})", {"b"}},
        {"no line", R"({"hints":[{"game":"a","lines":[]},{"game":"b","lines":["", "y"]}]})", {"b"}},
        {"a second entry for a game", R"({"hints":[{"game":"a","lines":["x"]},{"game":"a","lines":["y"]}]})", {"a"}},
        {"lines of the wrong kind", R"({"hints":[{"game":"a","lines":"x"},{"game":"b","lines":[1]}]})", {}},
        {"no list", R"({"hints":7})", {}},
    };
    for (const Case& c : cases) {
        const auto hints = ParseGameHints(c.text, "test");
        ASSERT_TRUE(hints) << c.what;
        std::vector<std::string> games;
        for (const GameHint& hint : *hints) games.push_back(hint.game);
        EXPECT_EQ(games, c.games) << c.what;
    }
    EXPECT_FALSE(ParseGameHints("not json", "test"));
}

TEST(GameHints, LinesAreCutToTheCardAndAnUnknownGestureIsATap) {
    // Three lines, the first a three-byte character that would cross the limit after 42 letters.
    const std::string longLine = std::string(42, 'a') + "\xE2\x86\x92" + "b";
    const std::string text = R"({"hints":[{"game":"a","gesture":"juggle","lines":[")" + longLine +
                             R"(","two","three"]},{"game":"b","gesture":"drag","lines":["x"]}]})";
    const auto hints = ParseGameHints(text, "test");
    ASSERT_TRUE(hints && hints->size() == 2);
    const GameHint& cut = (*hints)[0];
    ASSERT_EQ(cut.lines.size(), GameHint::MaxLines);
    EXPECT_EQ(cut.lines[0], std::string(42, 'a'));  // cut before the character, not inside it
    EXPECT_EQ(cut.lines[1], "two");
    EXPECT_EQ(cut.gesture, HintGesture::Tap);
    EXPECT_EQ((*hints)[1].gesture, HintGesture::Drag);
}

TEST(GameHints, EveryHostedGameAndTheBallShooterHaveOne) {
    std::vector<std::string_view> games(GameIds::All.begin(), GameIds::All.end());
    games.push_back("breaker");
    for (std::string_view game : games) {
        const GameHint* hint = FindGameHint(game);
        ASSERT_TRUE(hint) << game;
        EXPECT_GE(hint->lines.size(), 1u) << game;
        for (const std::string& line : hint->lines) EXPECT_LE(line.size(), GameHint::MaxLineLength) << game;
    }
    EXPECT_FALSE(FindGameHint("no such game"));
}

}  // namespace
}  // namespace quillet::testing
