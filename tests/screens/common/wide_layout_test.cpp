// A wide window uses its width: the home screen stands the player's side beside its menu, the result
// screen its figures beside its buttons and the continue popup its score beside its offers, instead of
// the phone's column between two empty halves; each goes back to the column when the window turns tall.
#include "core/contract/hosted_game.h"
#include "core/state/game_ids.h"
#include "core/state/game_state.h"
#include "core/state/user_progress.h"
#include "platform/ui/canvas.h"
#include "screens/play/ctr_ui.h"
#include "profile/game_data.h"
#include "tests/screens/common/screen_rects.h"
#include "tests/screens/common/screens_fixture.h"

#include <algorithm>

namespace quillet::testing {
namespace {

class WideLayoutTest : public ScreensFixture {
protected:
    Rect Of(const char* path) {
        GameObject* object = world.Find(path);
        EXPECT_TRUE(object) << path;
        return object ? WorldRect(*object) : Rect{};
    }
    // The width from the leftmost to the rightmost edge of the rectangles.
    static float Span(std::initializer_list<Rect> rects) {
        float left = 1e9f, right = -1e9f;
        for (const Rect& r : rects) {
            left = std::min(left, r.x);
            right = std::max(right, r.x + r.width);
        }
        return right - left;
    }
};

TEST_F(WideLayoutTest, TheResultStandsItsFiguresBesideItsButtonsInAWideWindow) {
    Canvas::Fit(world, {1920, 1080});
    Load("4_Result");
    StepFor(3.0f);  // the buttons have grown in
    const Rect card = Of("ScoreCard"), play = Of("PlayAgainButton"), home = Of("HomeButton");
    EXPECT_FALSE(Overlap(card, play));
    EXPECT_FALSE(Overlap(card, home));
    EXPECT_GT(play.x, card.x + card.width) << "the buttons stand to the right of the figures";
    EXPECT_GT(Span({card, play, home}), world.canvasRect.width * 0.5f) << "the screen uses over half the width";
    const Rect canvas = world.canvasRect;
    for (const Rect& r : {card, play, home}) {
        EXPECT_GE(r.x, canvas.x);
        EXPECT_LE(r.x + r.width, canvas.x + canvas.width);
    }

    // Turned tall, the same screen is one column again: the buttons under the figures.
    Canvas::Fit(world, {1080, 1920});
    Step();
    const Rect tallCard = Of("ScoreCard"), tallPlay = Of("PlayAgainButton");
    EXPECT_LT(tallPlay.y + tallPlay.height, tallCard.y);
    EXPECT_NEAR(tallPlay.x + tallPlay.width / 2, tallCard.x + tallCard.width / 2, 1);
}

TEST_F(WideLayoutTest, HomeStandsTheProfileBesideTheMenuInAWideWindow) {
    GameData::SetNickName("Tester");  // no nickname popup over the screen
    Canvas::Fit(world, {1920, 1080});
    Load("2_Home");
    StepFor(1.0f);
    const Rect info = Of("MyInfo"), best = Of("BestScore"), rank = Of("MyRank"), play = Of("PlayButton"),
               settings = Of("SettingsButton"), balls = Of("BallSkinButton");
    for (const Rect& side : {info, best, rank})
        for (const Rect& button : {play, settings, balls}) EXPECT_FALSE(Overlap(side, button));
    EXPECT_GT(play.x, rank.x + rank.width) << "the menu stands to the right of the player's side";
    EXPECT_GT(Span({best, rank, play, balls}), world.canvasRect.width * 0.5f) << "home uses over half the width";

    Canvas::Fit(world, {1080, 1920});
    Step();
    const Rect tallBest = Of("BestScore"), tallPlay = Of("PlayButton");
    EXPECT_LT(tallPlay.y + tallPlay.height, tallBest.y) << "tall: play under the best score";
}

// Every row the popup shows for 0, 50 and 200 tokens stands in the box, beside the score.
TEST_F(WideLayoutTest, TheContinuePopupStandsItsScoreBesideItsOffersInAWideWindow) {
    for (const int tokens : {0, 50, 200}) {
        Canvas::Fit(world, {1920, 1080});
        UserProgress::Current().SetCoins(tokens);
        UserProgress::Current().SetCurrentGameId(std::string(GameIds::CountDown));
        Load("3_Play");
        StepFor(0.6f);
        auto& progress = UserProgress::Current();
        progress.GetGameState<GameState>(progress.CurrentGameId())->SetIsGameOver(true);
        CtrUI::instance()->game->GameOver.Emit();
        StepFor(2.0f);  // no thanks has grown in
        GameObject* popup = world.Find("ContinueBox");
        ASSERT_TRUE(popup);
        const auto in = [popup](const char* path) { return WorldRect(*popup->Find(path)); };
        const Rect box = WorldRect(*popup), score = in("Figures/Score"), title = in("Figures/Title"),
                   offer = in("Offers/Offer");
        EXPECT_GT(offer.x, score.x + score.width) << tokens << " tokens: the offers stand right of the score";
        for (const char* row : {"ContinueCoinsButton", "CoinsOwned", "NoContinueHint", "NoThanksButton"}) {
            GameObject* object = popup->Find(std::string("Offers/") + row);
            if (!object || !object->activeInHierarchy()) continue;
            const Rect r = WorldRect(*object);
            EXPECT_FALSE(Overlap(r, score)) << tokens << " tokens: " << row;
            EXPECT_FALSE(Overlap(r, title)) << tokens << " tokens: " << row;
            EXPECT_GE(r.y, box.y) << tokens << " tokens: " << row << " below the box";
            EXPECT_LE(r.x + r.width, box.x + box.width) << tokens << " tokens: " << row;
        }
        EXPECT_GE(score.y, box.y) << tokens << " tokens";
    }
}

}  // namespace
}  // namespace quillet::testing
