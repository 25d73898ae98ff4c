// NumberedBrick: the recolouring table, clamped colour indices, live recolouring on theme changes,
// slides and paths, and completions that die with the brick.
#include "core/bricks/digit_row.h"
#include "core/bricks/numbered_brick.h"
#include "core/bricks/numbered_brick_template.h"
#include "tests/core/support/core_fixture.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/case_name.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quillet {
namespace {

using testing_support::CoreFixture;

// Checks how a numbered brick turns its number, colour index and theme into a body colour,
// overlay, badge, label or digit pictures, and how its movements and animations finish. Most look
// tests go through Show, which sets number and index and then applies a theme directly; others run
// a frame first, so that the brick starts and listens to the theme controller. Movement tests step
// time by hand and count completions. The colours differ from one another, so a wrong list or
// index shows up as a wrong colour.
constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};
constexpr Color Ink0{0.1f, 0.1f, 0.1f, 1}, Ink1{0.2f, 0.2f, 0.2f, 1}, Ink2{0.3f, 0.3f, 0.3f, 1};

// Three colours per list, so indices past the end and below zero are clamped.
ThemePreset ShortTheme(LabelType type = LabelType::Text) {
    ThemePreset theme;
    theme.name = "Short";
    theme.spriteColors.colors = {Red, Green, Blue};
    theme.labelColors.colors = {Ink0, Ink1, Ink2};
    theme.label.labelType = type;
    // Only the sprite variant gets pictures, again three, so that a picture index can be clamped
    // like a colour index.
    if (type == LabelType::Sprite) theme.label.collection = SpritesCollection{"Digits", {"digit_0", "digit_1", "digit_2"}};
    return theme;
}

class NumberedBrickTest : public CoreFixture {
protected:
    // Built without a parent and not yet started: until a test runs a frame, the brick has not
    // subscribed to theme changes and its look comes only from direct calls.
    NumberedBrick* brick = BuildNumberedBrick(nullptr)->GetComponent<NumberedBrick>();

    // Reads the object's own active flag, not its parents', and counts a missing or destroyed
    // object as hidden.
    bool Shown(const Ref<GameObject>& o) const { return o && o->activeSelf(); }
    template <class T>
    bool Shown(const Ref<T>& c) const { return c && c->gameObject().activeSelf(); }
    // Which star badge shows: 0 for none, -1 for more than one.
    int StarsShown() const {
        int shown = 0, count = 0;
        const Ref<GameObject>* all[] = {&brick->Stars2, &brick->Stars3, &brick->Stars4, &brick->Stars5, &brick->Stars6};
        for (int k = 0; k < 5; ++k)
            if (Shown(*all[k])) {
                // The array starts at the two-star badge, so slot 0 means 2 and slot 4 means 6.
                shown = k + 2;
                ++count;
            }
        return count > 1 ? -1 : shown;
    }
    // UpdateColors comes last because it works from the stored number and index; SetNumber alone
    // does not recolour.
    void Show(int number, int colorIndex, const ThemePreset& theme) {
        brick->SetNumber(number);
        brick->SetColorIndex(colorIndex);
        brick->UpdateColors(theme);
    }
};

struct TableRow {
    int number;
    int colorIndex;
    Color body;
    bool overlay;
    bool picture;
    int stars;
    const char* labelText;
};

class RecolouringTable : public NumberedBrickTest, public ::testing::WithParamInterface<TableRow> {};

TEST_P(RecolouringTable, BodyOverlayBadgesAndLabel) {
    const TableRow row = GetParam();
    // Start from another look (overlay on, label cleared), so every row has to set what it shows.
    Show(-1, 0, ShortTheme());
    // The -1 before this leaves no star badge showing, which matters because numbers of ten or
    // more do not clear one. Without it, a badge left on would survive into the rows for 10 and
    // 25.
    Show(10, 0, ShortTheme());
    Show(row.number, row.colorIndex, ShortTheme());
    EXPECT_EQ(brick->sprite->color, row.body);
    EXPECT_EQ(Shown(brick->Iamge10), row.overlay);
    EXPECT_EQ(Shown(brick->labelImage), row.picture);
    EXPECT_EQ(StarsShown(), row.stars);
    EXPECT_EQ(brick->label->text, row.labelText);
    EXPECT_TRUE(Shown(brick->label));  // a text theme always shows the label
}

// The rows cover each band of numbers. Ten and up is gold with the overlay, and 1 to 9 takes the
// theme colour. 0 and -1 show the badge picture, while -2 to -6 show the star badge of that count,
// and -7 stays at six. From zero down the label is empty and the colour index plays no part in the
// body colour.
INSTANTIATE_TEST_SUITE_P(
    NumberedBrick, RecolouringTable,
    ::testing::Values(TableRow{10, 1, NumberedBrick::GoldColor, true, false, 0, "10"},
                      TableRow{25, 2, NumberedBrick::GoldColor, true, false, 0, "25"},
                      TableRow{9, 1, Green, false, false, 0, "9"},
                      TableRow{1, 0, Red, false, false, 0, "1"},
                      TableRow{0, 0, NumberedBrick::BadgeColor, false, true, 0, ""},
                      TableRow{-1, 0, NumberedBrick::BadgeColor, false, true, 0, ""},
                      TableRow{-2, 0, NumberedBrick::BadgeColor, false, false, 2, ""},
                      TableRow{-5, 0, NumberedBrick::BadgeColor, false, false, 5, ""},
                      TableRow{-6, 0, NumberedBrick::BadgeColor, false, false, 6, ""},
                      TableRow{-7, 0, NumberedBrick::BadgeColor, false, false, 6, ""}),
    [](const auto& info) { return case_name::Of("Number{}Colour{}", info.param.number, info.param.colorIndex); });

struct ClampCase {
    int colorIndex;
    Color body;
    Color ink;
};

class ClampedIndex : public NumberedBrickTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ClampedIndex, PastTheEndTakesTheLastBelowZeroTheFirst) {
    // Number 5 lies in the 1 to 9 band, where the body takes the theme colour; a gold or badge
    // body would hide the index being tested.
    Show(5, GetParam().colorIndex, ShortTheme());
    EXPECT_EQ(brick->sprite->color, GetParam().body);
    EXPECT_EQ(brick->label->color, GetParam().ink);
}

INSTANTIATE_TEST_SUITE_P(NumberedBrick, ClampedIndex,
                         ::testing::Values(ClampCase{-3, Red, Ink0}, ClampCase{1, Green, Ink1}, ClampCase{2, Blue, Ink2},
                                           ClampCase{10, Blue, Ink2}),
                         [](const auto& info) { return case_name::Of("Index{}", info.param.colorIndex); });

TEST_F(NumberedBrickTest, TenKeepsTheThemeColourOnItsOverlayOverAGoldBody) {
    Show(10, 10, ShortTheme());  // index 10 of a three-colour list: the last colour
    // The clamped theme colour goes to the overlay, since the body is taken by gold.
    EXPECT_EQ(brick->Iamge10->color, Blue);
    EXPECT_EQ(brick->sprite->color, NumberedBrick::GoldColor);
}

// A brick that goes from -4 straight to 11 keeps its four-star badge, so code that reuses a brick
// this way cannot count on the new number to hide it.
TEST_F(NumberedBrickTest, TenOrMoreLeavesTheStarBadgesAsTheyWere) {
    Show(-4, 0, ShortTheme());
    Show(11, 0, ShortTheme());
    EXPECT_EQ(StarsShown(), 4);
}

TEST_F(NumberedBrickTest, SpriteThemeShowsTheNumberPictureAndPutsTheBadgeBackForZero) {
    // Saved before the first Show, because a sprite theme replaces this picture with a number
    // picture.
    const std::string badge = brick->labelImage->sprite;
    Show(4, 1, ShortTheme(LabelType::Sprite));
    EXPECT_FALSE(Shown(brick->label));
    EXPECT_TRUE(Shown(brick->labelImage));  // 1 to 9 must show their picture in a sprite theme
    // The picture follows the colour index, not the number: number 4 with index 1 gives digit_1.
    // Likewise index 7 below is clamped to 2 and gives digit_2.
    EXPECT_EQ(brick->labelImage->sprite, "digit_1");
    EXPECT_EQ(brick->labelImage->color, Ink1);
    Show(0, 1, ShortTheme(LabelType::Sprite));
    EXPECT_TRUE(Shown(brick->labelImage));
    EXPECT_EQ(brick->labelImage->sprite, badge);
    Show(12, 7, ShortTheme(LabelType::Sprite));
    EXPECT_EQ(brick->labelImage->sprite, "digit_2");
}

// Mended: the chalk theme had pictures for 0 to 24 and clamped the index, so 25 and up showed 24.
// A theme of digit pictures writes every number digit by digit.
TEST_F(NumberedBrickTest, DigitPicturesWriteAnyNumber) {
    ThemePreset digits = ShortTheme(LabelType::Sprite);
    digits.label.collection = SpritesCollection{"Chalk", {}, true};
    // Pushed in order from 0 to 9, since a digit is used as the index of its picture.
    for (int d = 0; d < 10; ++d) digits.label.collection->sprites.push_back("glyph_" + std::to_string(d));
    // The lengths grow from one digit to five, so the same row has to add glyphs between rounds.
    for (int number : {7, 25, 100, 1000, 12345}) {
        SCOPED_TRACE(number);
        Show(number, 2, digits);
        EXPECT_FALSE(Shown(brick->labelImage));
        ASSERT_TRUE(Shown(brick->digitRow));
        const std::string text = std::to_string(number);
        ASSERT_EQ(brick->digitRow->ShownCount(), static_cast<int>(text.size()));
        // Lower than any position in the row, so the first glyph passes the left-to-right check.
        float lastX = -1e9f;
        for (int i = 0; i < brick->digitRow->ShownCount(); ++i) {
            const Image* glyph = brick->digitRow->Glyph(i);
            EXPECT_EQ(glyph->sprite, "glyph_" + std::string(1, text[static_cast<std::size_t>(i)]));
            EXPECT_EQ(glyph->color, Ink2);
            EXPECT_TRUE(glyph->gameObject().activeSelf());
            EXPECT_GT(glyph->transform().anchoredPosition.x, lastX);  // left to right
            lastX = glyph->transform().anchoredPosition.x;
        }
    }
    Show(3, 2, digits);  // glyphs left over from a longer number go away
    // Digit1 is the second glyph, left from 12345. It is switched off rather than destroyed, so it
    // can still be found by name.
    const GameObject* row = brick->digitRow->gameObject().Find("Digit1");
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->activeSelf());
    Show(-1, 0, digits);  // a star brick shows its badge, not digits
    EXPECT_FALSE(Shown(brick->digitRow));
    EXPECT_TRUE(Shown(brick->labelImage));
}

TEST_F(NumberedBrickTest, SettingTheNumberWritesTheLabelButLeavesTheColours) {
    Show(3, 1, ShortTheme());
    // Twelve belongs to the gold band, yet the body stays Green and the overlay hidden until
    // colours are next updated.
    brick->SetNumber(12);
    EXPECT_EQ(brick->label->text, "12");
    EXPECT_EQ(brick->sprite->color, Green);
    EXPECT_FALSE(Shown(brick->Iamge10));
}

TEST_F(NumberedBrickTest, ThemeChangeRecoloursLiveBricksAndSkipsDestroyedOnes) {
    GameObject* field = CreateObject("Field");
    std::vector<NumberedBrick*> bricks;
    for (int i = 0; i < 3; ++i) {
        auto* b = BuildNumberedBrick(field)->GetComponent<NumberedBrick>();
        b->SetNumber(2);
        bricks.push_back(b);
    }
    Frames(1);  // started: subscribed to the controller
    // A Ref turns empty once the object is freed, whereas the raw pointers to the destroyed brick
    // may be read only until the end of this frame.
    Ref<NumberedBrick> gone = bricks[1];
    Image* goneBody = bricks[1]->sprite.Get();  // marked at once, freed at the end of the frame
    const Color before = goneBody->color;
    world.Destroy(&bricks[1]->gameObject());
    EXPECT_TRUE(bricks[1]->IsDestroyed());

    auto theme = std::make_shared<const ThemePreset>(ShortTheme());
    // Sent after Destroy but before the frame ends, so the destroyed brick must already have left
    // the listeners although its memory is still there.
    ThemeController::Instance().SetCurrentTheme(theme);
    EXPECT_EQ(bricks[0]->sprite->color, Red);
    EXPECT_EQ(bricks[2]->sprite->color, Red);
    EXPECT_EQ(goneBody->color, before);
    // The fixture's own brick and the two live ones; the destroyed one has left.
    EXPECT_EQ(ThemeController::Instance().ThemeChanged.ListenerCount(), 3u);

    // The same theme again still recolours.
    bricks[0]->sprite->color = Color::Black();
    // Setting the same pointer must not be skipped as no change; the blackened body shows whether
    // the event went out again.
    ThemeController::Instance().SetCurrentTheme(theme);
    EXPECT_EQ(bricks[0]->sprite->color, Red);
    Frames(1);
    EXPECT_FALSE(gone);
}

TEST_F(NumberedBrickTest, StartRecoloursWithTheCurrentThemeAndHidesTheGlow) {
    // Set before the first frame, when the brick is not yet subscribed, so the colour can only
    // come from Start reading the current theme.
    ThemeController::Instance().SetCurrentTheme(std::make_shared<const ThemePreset>(ShortTheme()));
    brick->SetNumber(3);
    // The glow is switched on and the body blackened so that both checks fail unless Start really
    // changes them.
    brick->backImage->gameObject().SetActive(true);
    brick->sprite->color = Color::Black();
    Frames(1);
    EXPECT_EQ(brick->sprite->color, Red);
    EXPECT_FALSE(Shown(brick->backImage));
}

// With no points there is no tween to wait for, so the callback runs before DoLocalPath returns;
// callers must be ready for that.
TEST_F(NumberedBrickTest, EmptyPathCompletesInTheSameCall) {
    int done = 0;
    brick->DoLocalPath({}, [&] { ++done; });
    EXPECT_EQ(done, 1);
    brick->DoLocalPath({}, nullptr);  // no completion: nothing to call
}

TEST_F(NumberedBrickTest, PathVisitsEveryPointInTurnThenCompletesOnce) {
    brick->moveDuration = 0.1f;
    int done = 0;
    std::vector<Vector2> visited;
    brick->DoLocalPath({{100, 0}, {100, 100}, {0, 100}}, [&] { ++done; });
    // Three steps of 0.1 s need about six frames of 0.05 s; the limit of 20 ends the loop if the
    // completion never comes.
    for (int i = 0; i < 20 && !done; ++i) {
        Frames(1, 0.05f);
        visited.push_back(brick->transform().anchoredPosition);
    }
    EXPECT_EQ(done, 1);
    EXPECT_EQ(brick->transform().anchoredPosition, (Vector2{0, 100}));
    // Along the segments, round the corners rather than across them.
    EXPECT_NE(std::find(visited.begin(), visited.end(), Vector2{100, 50}), visited.end());
    // The midpoints of the second and third segments. A path cutting the corner would miss them.
    EXPECT_NE(std::find(visited.begin(), visited.end(), Vector2{50, 100}), visited.end());
    Frames(5);
    EXPECT_EQ(done, 1);
}

TEST_F(NumberedBrickTest, EachPathStepStartsInTheFrameThePreviousOneArrives) {
    brick->moveDuration = 0.1f;
    Frames(1, 0.05f);  // the path starts inside a frame of 0.05 s, as a game's call would
    brick->DoLocalPath({{100, 0}, {200, 0}}, nullptr);
    // Already halfway to 100 when the call returns: the first step uses the current frame's 0.05 s
    // of its 0.1 s.
    EXPECT_FLOAT_EQ(brick->transform().anchoredPosition.x, 50);
    Frames(1, 0.05f);  // arrives at 100 and, in the same frame, the next step takes its first 0.05 s
    // Waiting a frame between steps would leave the brick at 100 here and make longer paths slower
    // than their steps add up to.
    EXPECT_FLOAT_EQ(brick->transform().anchoredPosition.x, 150);
    Frames(1, 0.05f);
    EXPECT_FLOAT_EQ(brick->transform().anchoredPosition.x, 200);
}

struct MidwayCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the cases capture nothing.
    void (*start)(NumberedBrick&, std::function<void()>);
};

class DestroyedMidway : public NumberedBrickTest, public ::testing::WithParamInterface<MidwayCase> {};

TEST_P(DestroyedMidway, NeverCompletes) {
    int done = 0;
    GetParam().start(*brick, [&] { ++done; });
    Frames(1, 0.03f);
    world.Destroy(&brick->gameObject());
    // 0.9 s more, well past the 0.2 s of landing and merging, so a completion that outlived its
    // brick would have fired by now.
    Frames(30, 0.03f);
    EXPECT_EQ(done, 0);
}

INSTANTIATE_TEST_SUITE_P(
    NumberedBrick, DestroyedMidway,
    ::testing::Values(
        MidwayCase{"Slide", [](NumberedBrick& b, std::function<void()> f) { b.DoLocalMove({300, 0}, std::move(f)); }},
        MidwayCase{"Path",
                   [](NumberedBrick& b, std::function<void()> f) { b.DoLocalPath({{100, 0}, {200, 0}}, std::move(f)); }},
        MidwayCase{"Landing", [](NumberedBrick& b, std::function<void()> f) { b.DoLandingAnimation(std::move(f)); }},
        MidwayCase{"Merging", [](NumberedBrick& b, std::function<void()> f) { b.DoMergingAnimation(std::move(f)); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NumberedBrickTest, LandingAndMergingCompleteAfterTwoTenthsOfGameTime) {
    int landed = 0, merged = 0;
    brick->DoLandingAnimation([&] { ++landed; });
    brick->DoMergingAnimation([&] { ++merged; });
    // Merging was called last, so its state is the one showing, yet the landing completion still
    // arrives.
    EXPECT_EQ(brick->animator->currentState(), "Merge");
    // Nine frames of 0.02 s make 0.18 s, just short; the tenth reaches 0.2 s and completes both.
    Frames(9, 0.02f);
    EXPECT_EQ(landed + merged, 0);
    Frames(1, 0.02f);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(merged, 1);
}

TEST_F(NumberedBrickTest, MergeGlowShowsThenFadesOutAndStopsItsTweens) {
    // Start hides the glow, so it has to run before the merge; otherwise the first frame would
    // switch off the glow under test.
    Frames(1);
    brick->DoMergingAnimation(nullptr);
    EXPECT_TRUE(Shown(brick->backImage));
    EXPECT_FLOAT_EQ(brick->backImage->color.a, 0.5f);
    Frames(10, 0.02f);
    EXPECT_GT(brick->backImage->color.a, 0.5f);  // pulsing towards 1
    // Together with the frames above this makes 0.8 s since the merge began, by which time the
    // fade has ended and hidden the glow.
    Frames(30, 0.02f);
    EXPECT_FALSE(Shown(brick->backImage));
    EXPECT_EQ(Tween::ActiveCount(), 0u);  // no endless pulse left on a hidden glow
}

// Stopping has to bring the animator back to Default, or the brick would go on blinking.
TEST_F(NumberedBrickTest, BlinkAndStopFireTheirTriggers) {
    brick->DoBlinkingAnimation();
    EXPECT_EQ(brick->animator->currentState(), "Blink");
    brick->DoStopBlinking();
    EXPECT_EQ(brick->animator->currentState(), "Default");
}

}  // namespace
}  // namespace quillet
