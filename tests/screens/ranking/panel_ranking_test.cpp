// The ranking: how one row shows a record, flags by country code, the table filled from the file
// (short, long, missing), the player's own row, and the shipped ranking file itself.
#include "core/util/utility.h"
#include "platform/system/paths.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/ranking/panel_ranking.h"
#include "screens/ranking/ranking_data.h"
#include "screens/ranking/ranking_list.h"
#include "screens/common/drag_scroll.h"
#include "profile/game_data.h"
#include "shell/services/game_manager.h"
#include "tests/screens/currency/panels_fixture.h"

#include <fstream>

namespace quillet::testing {
namespace {

// Runs the ranking panel over ranking files the tests write themselves, and checks what its rows,
// spinner, log and scrolling do with them. A test first writes records, which also points the
// panel at the test directory, then shows the panel and lets time pass before it looks at the
// rows. The panel, its row objects and the file stay the same through a test, so a second load
// shows whether the first one's leftovers are cleared. The last test stands apart: it reads the
// file in the assets directory without any panel.
class PanelRankingTest : public PanelsFixture {
protected:
    // The grouping is fixed to English because the score checks expect commas, as in "1,234,567".
    PanelRankingTest() {
        Utility::SetCurrentGrouping(NumberGrouping::English());
        ranking = Make<PanelRanking>("Panel/PanelRanking");
        ranking->gameObject().SetActive(true);
        ranking->UIReset();
    }

    // Records run from rank 1 while names run from Player0, so rank 100 is Player99. Scores fall
    // by 500 a record from 100000 and turns by one from 200: with 120 records the last has score
    // 40500 and turn 81, both still above zero.
    void WriteFile(int records, const std::string& name = kRankingFileName) {
        std::ofstream file(dir.string() + name);
        file << "[";
        for (int i = 0; i < records; ++i)
            file << (i ? "," : "") << R"({"rank":)" << i + 1 << R"(,"countryName":"US","userName":"Player)" << i
                 << R"(","score":)" << 100000 - i * 500 << R"(,"turn":)" << 200 - i << "}";
        file << "]";
        ranking->streamingPath = dir.string();
    }

    void Show() {
        ranking->ShowRanking();
        StepFor(0.3f);
    }

    // Counts by each row's own active flag, so a hidden parent would not change the result.
    int ShownRows() const {
        int shown = 0;
        for (const auto& row : ranking->rankingLists) shown += row->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }

    // Gives the place of the first medal that is on, 1 to 3, or 0 when none is.
    static int ShownMedal(const RankingList& row) {
        for (int i = 0; i < 3; ++i)
            if (row.medal[i]->gameObject().activeSelf()) return i + 1;
        return 0;
    }

    PanelRanking* ranking = nullptr;
};

TEST_F(PanelRankingTest, ARowShowsAMedalOrItsRankAndGroupedScore) {
    struct Case {
        int rank, score, turn;
        int medal;
        const char *rankText, *scoreText, *turnText;
    };
    // A null rankText means the rank text must be hidden because a medal stands in its place. Rank
    // 1 with score 0 gets no medal and three dashes, while rank 0 with score 900 loses only its
    // rank. Scores are grouped but turns are not: 1500 stays "1500".
    const Case cases[] = {
        {2, 5300, 77, 2, nullptr, "5,300", "77"},
        {1, 0, 40, 0, "-", "-", "-"},
        {0, 900, 12, 0, "-", "900", "12"},
        {3, 1, 1, 3, nullptr, "1", "1"},
        {4, 1234567, 1500, 0, "4", "1,234,567", "1500"},
    };
    // One row serves all cases, so SetList must also undo the case before: the medal of rank 2 has
    // to be off again for the next one.
    RankingList& row = *ranking->rankingLists[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank * 100000 + c.score);
        row.SetList(c.rank, "", "Someone", c.score, c.turn);
        EXPECT_TRUE(row.gameObject().activeSelf());
        EXPECT_EQ(ShownMedal(row), c.medal);
        EXPECT_EQ(row.textRank->gameObject().activeSelf(), c.rankText != nullptr);
        if (c.rankText) {
            EXPECT_EQ(row.textRank->text, c.rankText);
        }
        EXPECT_EQ(row.textScore->text, c.scoreText);
        EXPECT_EQ(row.textTurn->text, c.turnText);
    }
}

TEST_F(PanelRankingTest, CountryCodesFindTheirFlagInEitherCaseAndOthersTheDefault) {
    EXPECT_EQ(ranking->GetLangFlag("US"), "flag_us");
    EXPECT_EQ(ranking->GetLangFlag("kr"), "flag_kr");
    EXPECT_EQ(ranking->GetLangFlag("zz"), "");
    RankingList& row = *ranking->rankingLists[0];
    // The fallback belongs to the row, not to the lookup: what GetLangFlag gives for "zz" goes
    // into SetList, which then shows the default flag.
    row.SetList(5, ranking->GetLangFlag("zz"), "Someone", 10, 1);
    EXPECT_EQ(row.imageFlag->sprite, "flag_default");
}

TEST_F(PanelRankingTest, AShortFileFillsItsRowsAndLeavesTheRestHidden) {
    // The rows exist before any file is read, so three records must leave the other 97 hidden.
    ASSERT_EQ(ranking->rankingLists.size(), 100u);
    WriteFile(3);
    Show();
    EXPECT_EQ(ShownRows(), 3);
    EXPECT_EQ(ranking->rankingLists[0]->textName->text, "Player0");
    EXPECT_EQ(ranking->rankingLists[0]->imageFlag->sprite, "flag_us");
    EXPECT_TRUE(ranking->content->activeSelf());
    EXPECT_FALSE(ranking->IsLoading());
}

TEST_F(PanelRankingTest, AFileOfMoreThanAHundredRecordsShowsTheFirstHundred) {
    WriteFile(120);
    Show();
    EXPECT_EQ(ShownRows(), 100);
    EXPECT_EQ(ranking->rankingLists[99]->textName->text, "Player99");
}

// The player's row is no place in the table: it always reads 999, or "-" without a best score,
// whatever rank the leaderboard gives (which would put a gold medal above the table's first).
TEST_F(PanelRankingTest, ThePlayersRowReads999AndTheKoreanFlagWhateverTheCountryOrLeaderboardRank) {
    // A country other than Korea, so that the flag checked below cannot have come from the
    // player's own code.
    GameData::SetCountryCode("jp");
    GameData::SetNickName("<b>Mochi</b>");
    GameData::SetBestScore(0);
    GameManager::Instance()->myRank = 1;  // what a leaderboard says of a score of 0
    WriteFile(1);
    Show();
    RankingList& mine = *ranking->myRankingList;
    EXPECT_TRUE(mine.gameObject().activeSelf());
    EXPECT_EQ(mine.imageFlag->sprite, "flag_kr");
    EXPECT_EQ(ShownMedal(mine), 0);
    EXPECT_EQ(mine.textRank->text, "-");  // no best score yet
    EXPECT_EQ(mine.textName->text, "bMochib");  // held to the nickname rules
    EXPECT_FALSE(mine.textName->richText);  // a name is never markup

    GameData::SetBestScore(10680);
    GameData::SetStars(31);
    // Rank 1 would earn a medal in the table and rank 7 would read "7"; here both must give 999.
    for (int rank : {1, 7}) {
        GameManager::Instance()->myRank = rank;
        Show();
        EXPECT_EQ(ShownMedal(mine), 0) << rank;
        EXPECT_TRUE(mine.textRank->gameObject().activeSelf());
        EXPECT_EQ(mine.textRank->text, "999");
        EXPECT_EQ(mine.textScore->text, "10,680");
        EXPECT_EQ(mine.textTurn->text, "31");
    }
}

TEST_F(PanelRankingTest, AMissingOrBrokenFileLogsItStopsTheSpinnerAndLeavesAnEmptyTable) {
    // A good load comes first, so that zero rows later proves the old five were hidden.
    WriteFile(5);
    Show();
    ASSERT_EQ(ShownRows(), 5);
    for (const char* text : {"", "{\"rank\": 1}", "[1, 2]"}) {
        SCOPED_TRACE(text);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Show reads it.
        std::ofstream(dir.string() + kRankingFileName) << text;
        // Without this, the error of the previous pass would satisfy the check below.
        Log::ClearRecent();
        Show();
        EXPECT_TRUE(Log::Contains(dir.string() + kRankingFileName, spdlog::level::err));
        EXPECT_EQ(ShownRows(), 0);
        EXPECT_TRUE(ranking->myRankingList->gameObject().activeSelf());
        EXPECT_TRUE(ranking->content->activeSelf());
        EXPECT_FALSE(ranking->IsLoading());
    }
    ranking->streamingPath = (dir / "nowhere").string();
    Show();
    EXPECT_TRUE(Log::Contains("nowhere", spdlog::level::err));
    EXPECT_EQ(ShownRows(), 0);
}

TEST_F(PanelRankingTest, TheTableScrollsWithinItsShownRows) {
    auto* scroll = ranking->gameObject().GetComponentInChildren<DragScroll>(true);
    ASSERT_NE(scroll, nullptr);
    WriteFile(100);
    Show();
    // The furthest offset is the height of all shown rows less the part visible at once; the two
    // calls below overshoot it at each end and must be clamped.
    const float longest = 100 * scroll->rowHeight - scroll->ViewportHeight();
    EXPECT_FLOAT_EQ(scroll->MaxOffset(), longest);
    scroll->SetOffset(1e6f);
    EXPECT_FLOAT_EQ(scroll->Offset(), longest);
    scroll->SetOffset(-50);
    EXPECT_FLOAT_EQ(scroll->Offset(), 0.0f);

    WriteFile(3);  // fits: nothing to scroll
    Show();
    scroll->SetOffset(400);
    EXPECT_FLOAT_EQ(scroll->Offset(), 0.0f);
}

// Uses no fixture, so it sets up the log itself. Scores must fall strictly: two equal neighbours
// fail the test.
TEST(RankingFile, TheShippedFileHoldsAHundredRecordsInRankOrder) {
    Log::Init(spdlog::level::off);
    const auto records = ReadRankingFile(Paths::AssetsDir().string() + kRankingFileName);
    ASSERT_TRUE(records.has_value());
    ASSERT_EQ(records->size(), 100u);
    for (std::size_t i = 0; i < records->size(); ++i) {
        const RankingData& r = (*records)[i];
        EXPECT_EQ(r.rank, static_cast<int>(i) + 1);
        EXPECT_FALSE(r.userName.empty());
        EXPECT_EQ(r.countryName.size(), 2u);
        EXPECT_GT(r.score, 0);
        if (i > 0) {
            EXPECT_LT(r.score, (*records)[i - 1].score);
        }
    }
}

}  // namespace
}  // namespace quillet::testing
