// The rank as the home and play screens show it: its text, and one rank for both screens.
#include "platform/ui/text.h"
#include "profile/game_data.h"
#include "screens/common/rank_text.h"
#include "screens/home/ctr_home.h"
#include "screens/play/ctr_ui.h"
#include "shell/services/game_manager.h"
#include "tests/screens/common/screens_fixture.h"

#include <gtest/gtest.h>

namespace quillet::testing {
namespace {

TEST(RankText, UnknownRankIsADashAndOthersTakeTheirEnglishOrdinal) {
    const struct {
        int rank;
        const char* text;
    } cases[] = {
        {0, "-"},        {1, "#1st"},     {2, "#2nd"},     {3, "#3rd"},     {4, "#4th"},     {11, "#11th"},
        {12, "#12th"},   {13, "#13th"},   {21, "#21st"},   {22, "#22nd"},   {23, "#23rd"},   {24, "#24th"},
        {101, "#101st"}, {111, "#111th"}, {112, "#112th"}, {213, "#213th"}, {1002, "#1002nd"},
    };
    for (const auto& c : cases) EXPECT_EQ(RankText(c.rank), c.text) << c.rank;
}

class RankFlow : public ScreensFixture {
protected:
    std::string HomeRank() {
        Load("2_Home");
        auto* home = FindObjectOfType<CtrHome>();
        StepFor(0.2f);  // the rank lookup answers a frame or more later
        return home ? home->textMyRank->text : "no home";
    }
    std::string PlayRank() {
        Load("3_Play");
        CtrUI* ui = CtrUI::instance();
        return ui ? ui->textRank->text : "no play screen";
    }
};

// A leaderboard ranks even a score of 0 (first of one player): until there is a best score neither
// screen shows that rank, and once there is one both show it alike.
TEST_F(RankFlow, HomeAndThePlaySceneShowOneRank) {
    services->games.Initialize();
    EXPECT_EQ(HomeRank(), "-");
    EXPECT_EQ(PlayRank(), "-");

    GameData::SetBestScore(10680);
    EXPECT_EQ(HomeRank(), "#1st");
    EXPECT_EQ(PlayRank(), "#1st");
    EXPECT_EQ(GameManager::Instance()->myRank, 1);
}

}  // namespace
}  // namespace quillet::testing
