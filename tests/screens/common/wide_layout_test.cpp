// A wide window uses its width: the home screen stands the player's side beside its menu and the
// result screen its figures beside its buttons, instead of the phone's column between two empty
// halves; each goes back to the column when the window turns tall.
#include "platform/ui/canvas.h"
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

}  // namespace
}  // namespace quillet::testing
