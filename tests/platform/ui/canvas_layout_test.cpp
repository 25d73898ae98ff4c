// Canvas fitting at different window sizes, rectangle corners for non-centred anchors and pivots,
// and the horizontal layout group.
#include "platform/ui/horizontal_layout_group.h"
#include "tests/platform/ui/ui_fixture.h"
#include "tests/case_name.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using testing::UiFixture;

// Checks how a window is fitted to a canvas and where rectangles land on it, always in canvas
// units with the origin at the lower left. The parameterised suites pair a case struct with its
// expected numbers: one feeds window sizes straight to the fit, the other builds a single object
// under the fixture's canvas and reads back its corners. Two plain tests cover safe-area insets
// and a resize arriving as an event. The layout tests build a row of three cells in SetUp, adjust
// the group's settings, run the layout and then read world corners and sizes.
struct FitCase {
    Vector2Int window;
    float scale;
    Vector2 canvas;
};

class CanvasFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(CanvasFitTest, ReferenceAreaFitsAndTheCanvasFillsTheWindow) {
    const FitCase& c = GetParam();
    const CanvasFit fit = Canvas::FitFor(c.window);
    EXPECT_FLOAT_EQ(fit.scale, c.scale);
    EXPECT_NEAR(fit.canvas.width, c.canvas.x, 0.01f);
    EXPECT_NEAR(fit.canvas.height, c.canvas.y, 0.01f);
    // The tolerance is added to the left side because there is no one-sided near check; without
    // it, a width of 1079.9999 from rounding would fail.
    EXPECT_GE(fit.canvas.width + 0.01f, Canvas::referenceResolution.x);
    EXPECT_GE(fit.canvas.height + 0.01f, Canvas::referenceResolution.y);
    // Multiplying back by the scale must give the window width, for example 3413.333 x 0.5625 =
    // 1920, so no strip is left uncovered at the sides.
    EXPECT_NEAR(fit.canvas.width * fit.scale, static_cast<float>(c.window.x), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Windows, CanvasFitTest,
                         ::testing::Values(FitCase{{540, 960}, 0.5f, {1080, 1920}},
                                           FitCase{{1080, 1920}, 1.0f, {1080, 1920}},
                                           FitCase{{1920, 1080}, 0.5625f, {3413.333f, 1920}},  // wide: extra width
                                           FitCase{{1080, 2400}, 1.0f, {1080, 2400}},          // tall phone
                                           FitCase{{2160, 3840}, 2.0f, {1080, 1920}}),        // high-DPI
                         [](const auto& info) { return case_name::Of("{}x{}", info.param.window.x, info.param.window.y); });

struct CornerCase {
    const char* name;
    Vector2Int window;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Vector2 lowerLeft, upperRight;
};

class CornerTest : public ::testing::TestWithParam<CornerCase> {};

TEST_P(CornerTest, WorldCornersFollowAnchorsAndPivot) {
    const CornerCase& c = GetParam();
    UiFixture f;
    // The fixture's constructor has already fitted 1080 x 1920, so this replaces that fit with the
    // case's window before any corner is read.
    Canvas::Fit(f.world, c.window);
    GameObject* o = CreateObject("o", f.canvas);
    RectTransform& t = o->transform();
    t.SetAnchors(c.anchorMin, c.anchorMax);
    t.pivot = c.pivot;
    t.anchoredPosition = c.position;
    t.sizeDelta = c.size;
    // Corner 0 is the lower left and corner 2 the upper right, which together fix an unrotated
    // rectangle.
    const auto corners = t.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, c.lowerLeft.x, 0.01f) << c.name;
    EXPECT_NEAR(corners[0].y, c.lowerLeft.y, 0.01f) << c.name;
    EXPECT_NEAR(corners[2].x, c.upperRight.x, 0.01f) << c.name;
    EXPECT_NEAR(corners[2].y, c.upperRight.y, 0.01f) << c.name;
    // The cheaper per-level forms the renderer uses agree with the climbing ones.
    const Rect parent = f.canvas->transform().rect();
    EXPECT_EQ(t.RectIn(parent), t.rect()) << c.name;
    const Affine a = t.LocalMatrixIn(parent), b = t.LocalMatrix();
    EXPECT_EQ(a.tx, b.tx);
    EXPECT_EQ(a.ty, b.ty);
}

// In the last case the anchor is the canvas centre (1706.667, 960). A pivot of (0.25, 0.75) on a
// 400 x 400 box puts the lower left 100 to the left and 300 below it, at (1606.667, 660). In the
// stretched case the negative size is an inset: 1080 - 100 = 980 wide, with 50 left on either
// side.
INSTANTIATE_TEST_SUITE_P(
    Corners, CornerTest,
    ::testing::Values(
        CornerCase{"lower-left anchor and pivot", {540, 960}, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {110, 70}},
        CornerCase{"upper-right anchor and pivot", {540, 960}, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100},
                   {970, 1810}, {1070, 1910}},
        CornerCase{"top-centre anchor, pivot at the top", {1080, 1920}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -100},
                   {200, 80}, {440, 1740}, {640, 1820}},
        CornerCase{"stretched with insets", {1080, 1920}, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200},
                   {50, 100}, {1030, 1820}},
        CornerCase{"right edge of a wide window", {1920, 1080}, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {100, 100},
                   {3313.333f, 910}, {3413.333f, 1010}},
        CornerCase{"centre of a wide window", {1920, 1080}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0, 0},
                   {400, 400}, {1606.667f, 660}, {2006.667f, 1060}}),
    [](const auto& info) {
        // GoogleTest accepts letters, digits and underscores in parameter names, so spaces, commas
        // and hyphens are replaced. The cast matters because isalnum is undefined for negative
        // char values.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(CanvasTest, SafeAreaIsTheCanvasLessTheInsets) {
    UiFixture f;
    Canvas::safeAreaTop = 80;
    Canvas::safeAreaLeft = 20;
    const Rect safe = Canvas::SafeArea(f.world);
    // The insets are static and would leak into later tests, so they are cleared before the check.
    // The top inset shortens the height, 1920 - 80 = 1840, and leaves y at 0; the left one moves x
    // to 20 and narrows the width to 1060.
    Canvas::safeAreaTop = Canvas::safeAreaLeft = 0;
    EXPECT_EQ(safe, (Rect{20, 0, 1060, 1840}));
}

TEST(CanvasTest, ResizeEventRefitsTheCanvas) {
    UiFixture f;
    // For a resize, x and y carry the new window size instead of a pointer position. The canvas
    // rectangle is expected to change during Dispatch, with no Step in between.
    InputEvent resize;
    resize.type = InputEvent::Type::Resize;
    resize.x = 1920;
    resize.y = 1080;
    InputRouter::Dispatch(resize);
    EXPECT_NEAR(f.world.canvasRect.width, 3413.333f, 0.01f);
    EXPECT_FLOAT_EQ(f.world.canvasRect.height, 1920);
}

struct LayoutTest : ::testing::Test, UiFixture {
    HorizontalLayoutGroup* row = nullptr;
    std::vector<GameObject*> cells;
    void SetUp() override {
        GameObject* o = CreateObject("Row", canvas);
        o->transform().SetAnchor({0, 0});
        o->transform().pivot = {0, 0};
        o->transform().sizeDelta = {1000, 200};
        o->transform().anchoredPosition = {40, 100};
        row = o->AddComponent<HorizontalLayoutGroup>();
        // The row covers x 40..1040 and y 100..300. Padding of 10 at the sides and 20 above and
        // below leaves an inner area of 980 x 160 starting at (50, 120), which the expected values
        // below rest on.
        row->padding = {10, 10, 20, 20};
        row->spacing = 20;
        for (int i = 0; i < 3; ++i) {
            GameObject* cell = CreateObject("Cell" + std::to_string(i), o);
            cell->transform().sizeDelta = {100, 60};
            cells.push_back(cell);
        }
    }
    Vector2 LowerLeft(int i) { return cells[i]->transform().GetWorldCorners()[0]; }
    Vector2 Size(int i) { return cells[i]->transform().size(); }
};

TEST_F(LayoutTest, KeepsOwnSizesAndAlignsTheRow) {
    row->childAlignment = TextAnchor::MiddleCenter;
    row->SetLayoutHorizontal();
    // Row of 3 x 100 + 2 x 20 = 340 centred in the inner 980 starting at x 50: 50 + 320 = 370.
    EXPECT_FLOAT_EQ(LowerLeft(0).x, 370);
    EXPECT_FLOAT_EQ(LowerLeft(1).x, 490);
    EXPECT_FLOAT_EQ(LowerLeft(2).x, 610);
    EXPECT_FLOAT_EQ(LowerLeft(0).y, 100 + 20 + (160 - 60) / 2.0f);
}

TEST_F(LayoutTest, ControlledSizesShareTheRowAndInactiveChildrenAreSkipped) {
    row->childControlWidth = row->childControlHeight = true;
    row->childAlignment = TextAnchor::LowerLeft;
    // An inactive cell takes neither a share nor a gap. Were it counted, the shares would be (980
    // - 40) / 3, about 313, instead of 480.
    cells[1]->SetActive(false);
    HorizontalLayoutGroup::ApplyAll();
    // (980 - 20) / 2 = 480 each.
    EXPECT_FLOAT_EQ(Size(0).x, 480);
    EXPECT_FLOAT_EQ(Size(0).y, 160);
    EXPECT_FLOAT_EQ(LowerLeft(0).x, 50);
    // Cell 2 follows cell 0 directly: 50 + 480 + 20 = 550.
    EXPECT_FLOAT_EQ(LowerLeft(2).x, 550);
    EXPECT_FLOAT_EQ(LowerLeft(2).y, 120);
}

}  // namespace
}  // namespace quillet
