// Draw lists, dirty tracking and the software backend's pictures.
#include "platform/art/art_library.h"
#include "platform/engine/log.h"
#include "platform/render/null_renderer.h"
#include "platform/render/sdl_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/ui_fixture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace quillet {
namespace {

using testing::UiFixture;

// Test pictures: a filled disc and an opaque square, drawn by the art library like real art.
void RegisterTestArt() {
    // The fixture's constructor calls this for each test, but the library is one instance for the
    // process, so the pictures are registered once.
    static bool done = false;
    if (done) return;
    done = true;
    ArtLibrary::Instance().Register("test_disc", {100, 100, [](cairo_t* cr, double w, double h) {
                                                      // Filled with white, so that multiplying by an
                                                      // image's colour gives that very colour in the
                                                      // screenshot.
                                                      cairo_set_source_rgb(cr, 1, 1, 1);
                                                      cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2, 0, 2 * M_PI);
                                                      cairo_fill(cr);
                                                  }});
    ArtLibrary::Instance().Register("test_square", {100, 100, [](cairo_t* cr, double w, double h) {
                                                        cairo_set_source_rgb(cr, 1, 1, 1);
                                                        cairo_rectangle(cr, 0, 0, w, h);
                                                        cairo_fill(cr);
                                                        cairo_set_source_rgb(cr, 0, 0, 0);
                                                        // Cairo's y axis points down, so a band that starts
                                                        // at y 0 lies at the top. It takes a tenth of the
                                                        // height, and pixel checks of a plain colour have to
                                                        // stay below it.
                                                        cairo_rectangle(cr, 0, 0, w, h / 10);  // a dark top band
                                                        cairo_fill(cr);
                                                    }});
}

struct RendererTest : ::testing::Test, UiFixture {
    RendererTest() { RegisterTestArt(); }
    // Makes a box named after its sprite. Box has to read the name before the string is moved into
    // the image.
    Image* Picture(std::string sprite, Rect r, Color color) {
        Image* image = Box(canvas, sprite, r);
        image->sprite = std::move(sprite);
        image->color = color;
        return image;
    }
};

TEST_F(RendererTest, DrawsParentsBeforeChildrenAndLaterSiblingsOnTop) {
    Image* a = Box(canvas, "A", {0, 0, 100, 100});
    Box(&a->gameObject(), "A child", {0, 0, 10, 10});
    Box(canvas, "B", {0, 0, 100, 100});
    GameObject* overlay = ui::CreateCanvas("Overlay", 5);
    // First among its siblings, yet expected last in the list: the 5 given to its canvas outranks
    // its place in the tree.
    overlay->SetAsFirstSibling();
    Box(overlay, "Overlay", {0, 0, 100, 100});
    Box(canvas, "Hidden", {0, 0, 100, 100})->gameObject().SetActive(false);
    NullRenderer renderer;
    renderer.Render(world);
    std::vector<std::string> order;
    // The list holds the items in painting order, so a later name is drawn over an earlier one.
    // "Hidden" must be missing, since its object is inactive.
    for (const DrawItem& item : renderer.drawList().items()) order.push_back(item.image->name());
    EXPECT_EQ(order, (std::vector<std::string>{"A", "A child", "B", "Overlay"}));
}

TEST_F(RendererTest, GroupOpacityMultipliesDownTheTree) {
    GameObject* outer = CreateObject("Outer", canvas);
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = CreateObject("Inner", outer);
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* image = Box(inner, "Image", {0, 0, 10, 10});
    image->color = {1, 1, 1, 0.8f};
    image->tint = {1, 1, 1, 0.5f};
    NullRenderer renderer;
    renderer.Render(world);
    ASSERT_EQ(renderer.drawList().items().size(), 1u);
    // Both groups, the colour and the tint multiply: 0.5 * 0.5 * 0.8 * 0.5 = 0.1.
    EXPECT_FLOAT_EQ(renderer.drawList().items()[0].color.a, 0.1f);

    outer->GetComponent<CanvasGroup>()->alpha = 0;  // invisible subtrees are left out
    renderer.Render(world);
    EXPECT_TRUE(renderer.drawList().items().empty());
}

TEST_F(RendererTest, RenderAppliesLayoutGroupsFirst) {
    GameObject* row = CreateObject("Row", canvas);
    row->transform().sizeDelta = {300, 100};
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = true;
    Image* first = Box(row, "First", {0, 0, 1, 1});
    Image* second = Box(row, "Second", {0, 0, 1, 1});
    NullRenderer renderer;
    // No Step comes before this, so the sizes checked below can only come from a layout pass made
    // by Render itself.
    renderer.Render(world);
    // The row is 300 wide and its two children share it equally, 150 each, in place of the width
    // of 1 they were made with.
    EXPECT_FLOAT_EQ(first->transform().size().x, 150);
    // The second child starts where the first ends, in the middle of the row.
    EXPECT_FLOAT_EQ(second->transform().GetWorldCorners()[0].x, 540);
}

// One change to a still scene and whether it must cause a new frame. A plain function pointer is
// enough because the lambdas capture nothing.
struct DirtyCase {
    const char* name;
    void (*change)(Image& image, Text& text);
    bool redraws;
};

// Adds the parameter through the interface class alone; TestWithParam would bring in a second
// testing::Test base beside the one from RendererTest.
class DirtyTest : public RendererTest, public ::testing::WithParamInterface<DirtyCase> {};

TEST_P(DirtyTest, RedrawsOnlyWhenTheFrameChanges) {
    Image* image = Picture("test_disc", {100, 100, 200, 200}, Color::White());
    Text* text = ui::MakeText(canvas, "Label", "Score 10", 60);
    NullRenderer renderer;
    // Nothing has been drawn before, so the first frame always counts as changed.
    EXPECT_TRUE(renderer.Render(world));
    Step();
    EXPECT_FALSE(renderer.Render(world)) << "a still scene is not drawn again";
    GetParam().change(*image, *text);
    Step();
    EXPECT_EQ(renderer.Render(world), GetParam().redraws);
    // The changed frame has become the one to compare with, so a change is drawn once and not
    // again.
    EXPECT_FALSE(renderer.Render(world));
}

// What counts is the resulting frame, not the act of setting a field: giving the label the text it
// already has must not redraw. The opacity case changes only the parent of the picture, which
// shows that inherited values are compared too.
INSTANTIATE_TEST_SUITE_P(
    Changes, DirtyTest,
    ::testing::Values(
        DirtyCase{"Nothing", [](Image&, Text&) {}, false},
        DirtyCase{"TheSameValueAgain", [](Image&, Text& t) { t.text = "Score 10"; }, false},
        DirtyCase{"Text", [](Image&, Text& t) { t.text = "Score 11"; }, true},
        DirtyCase{"TextColour", [](Image&, Text& t) { t.color = {1, 0, 0, 1}; }, true},
        DirtyCase{"Sprite", [](Image& i, Text&) { i.sprite = "test_square"; }, true},
        DirtyCase{"Fill", [](Image& i, Text&) { i.fillAmount = 0.5f; }, true},
        DirtyCase{"Position", [](Image& i, Text&) { i.transform().anchoredPosition.x += 1; }, true},
        DirtyCase{"Size", [](Image& i, Text&) { i.transform().sizeDelta.y += 1; }, true},
        DirtyCase{"Rotation", [](Image& i, Text&) { i.transform().localRotation = 10; }, true},
        DirtyCase{"Hidden", [](Image& i, Text&) { i.gameObject().SetActive(false); }, true},
        DirtyCase{"ParentOpacity", [](Image& i, Text&) { i.gameObject().parent()->AddComponent<CanvasGroup>()->alpha = 0.5f; }, true},
        DirtyCase{"Caret", [](Image&, Text& t) { t.showCaret = true; }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RendererTest, ResizedOutputRedraws) {
    Picture("test_disc", {100, 100, 200, 200}, Color::White());
    NullRenderer renderer;
    renderer.Render(world);
    EXPECT_FALSE(renderer.Render(world));
    renderer.SetOutputSize({1920, 1080});
    EXPECT_TRUE(renderer.Render(world));
    // The canvas keeps its height of 1920 and takes the shape of the output: 1920 * 1920 / 1080 =
    // 3413.33.
    EXPECT_NEAR(world.canvasRect.width, 3413.333f, 0.01f);
}

TEST(FontSetTest, MissingFontNamesTheSettingOrThePackage) {
    std::string error;
    RenderSettings settings;
    // With no font path set, only the given folders are searched; when they hold no font, the
    // error names the package to install.
    EXPECT_FALSE(FontSet::Locate(settings, {"/nonexistent-font-folder"}, error));
    EXPECT_NE(error.find("fonts-dejavu-core"), std::string::npos) << error;
    // A font path that is not a font file says what is there instead.
    const struct {
        const char* path;
        const char* says;
    } cases[] = {
        {"/nonexistent/font.ttf", "does not exist"},
        {"/tmp", "is a folder, not a font file"},
        {"/dev/null", "device or other special file"},
    };
    // The error string is reused between the cases. Each expects a different text, so a message
    // left over from the case before would not pass.
    for (const auto& c : cases) {
        settings.fontPath = c.path;
        EXPECT_FALSE(FontSet::Locate(settings, FontSet::DefaultFolders(), error)) << c.path;
        EXPECT_NE(error.find("[font] path"), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

// ---- software backend ----

struct Pixel {
    int r, g, b, a;
};

// Reads one pixel of a surface in whatever format it has. The coordinates must lie inside the
// surface, as they are not checked here.
Pixel At(SDL_Surface* s, int x, int y) {
    // Rows are stepped by the pitch, because a row may be padded beyond its last pixel.
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 value = 0;
    // A pixel may be narrower than 32 bits, for example 3 bytes in a picture without alpha. Only
    // its own bytes are copied and the rest of the value stays zero.
    std::memcpy(&value, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

// Each colour channel may differ by the tolerance on its own; alpha is not compared.
bool Near(Pixel p, int r, int g, int b, int tolerance = 40) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

struct SoftwareTest : RendererTest {
    std::unique_ptr<SdlRenderer> renderer;
    void SetUp() override {
        std::string error;
        // Half the size of the 1080 by 1920 canvas, so two canvas units make one pixel. A fatal
        // failure in SetUp keeps the test body from running, so the tests can use the renderer
        // without checking it.
        renderer = SdlRenderer::CreateOffscreen({540, 960}, {}, error);
        ASSERT_TRUE(renderer) << error;
    }
};

TEST_F(SoftwareTest, DrawsASmallSceneThatIsNotBlank) {
    Image* background = Box(canvas, "Background", {0, 0, 1080, 1920});
    background->color = {0.15f, 0.2f, 0.45f, 1};
    Picture("test_disc", {80, 1300, 400, 400}, {1, 0.8f, 0.1f, 1});  // yellow disc, upper left
    Image* square = Picture("test_square", {600, 1300, 400, 400}, {0.2f, 0.9f, 0.3f, 1});
    // With the pivot at the centre the square turns about its middle, and its position now names
    // that middle: 600 + 400 / 2 = 800 and 1300 + 400 / 2 = 1500.
    square->transform().pivot = {0.5f, 0.5f};
    square->transform().anchoredPosition = {800, 1500};
    square->transform().localRotation = 30;
    Image* sector = Picture("test_square", {80, 700, 400, 400}, {0.9f, 0.2f, 0.2f, 1});
    sector->fillMethod = Image::FillMethod::Radial360;
    sector->fillOrigin = 2;  // from the top, clockwise
    // A quarter turn clockwise from the top fills only the upper right quarter, x from 280 to 480
    // and y from 900 to 1100.
    sector->fillAmount = 0.25f;
    Image* bar = Picture("test_square", {600, 800, 400, 100}, {1, 1, 1, 1});
    // The bar runs from x 600 to 1000, so half of it ends at 800. The checks at 700 and 900 lie on
    // either side.
    bar->fillAmount = 0.5f;
    Text* title = ui::MakeText(canvas, "Title", "<color=#ffcc00>Quillet</color> 1 234", 110);
    title->transform().SetAnchors({0, 0}, {1, 0});
    title->transform().sizeDelta = {0, 300};
    title->transform().anchoredPosition = {0, 300};
    title->bold = true;

    ASSERT_TRUE(renderer->Render(world));
    EXPECT_FALSE(renderer->Render(world)) << "unchanged frame";
    const std::string path = "/tmp/ui_test.png";
    ASSERT_TRUE(renderer->SaveScreenshot(path));

    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 960);
    // Reference (x, y up) → screenshot pixel at half scale, y down.
    auto px = [&](float x, float y) { return At(shot, static_cast<int>(x / 2), static_cast<int>((1920 - y) / 2)); };
    // Expected values are the image's colour times 255: 1, 0.8 and 0.1 give 255, 204 and 26.
    EXPECT_TRUE(Near(px(280, 1500), 255, 204, 26)) << "disc centre";
    // Inside the picture's square but outside its circle: the point is 190 units from the centre
    // on each axis, about 269 away, and the radius is 200.
    EXPECT_TRUE(Near(px(90, 1310), 38, 51, 115)) << "outside the disc: background";
    EXPECT_TRUE(Near(px(800, 1500), 51, 230, 77)) << "rotated square centre";
    EXPECT_TRUE(Near(px(380, 1000), 230, 51, 51)) << "sector: upper right quarter filled";
    EXPECT_TRUE(Near(px(180, 800), 38, 51, 115)) << "sector: lower left quarter empty";
    EXPECT_TRUE(Near(px(700, 840), 255, 255, 255)) << "bar: left half filled";
    EXPECT_TRUE(Near(px(900, 840), 38, 51, 115)) << "bar: right half empty";
    int textPixels = 0, yellow = 0;
    // Scans the band between 300 and 600 canvas units from the bottom, in output pixels counted
    // upwards; 960 - y turns each into a row counted from the top.
    for (int y = 300 / 2; y < 600 / 2; ++y)
        for (int x = 0; x < 540; ++x) {
            const Pixel p = At(shot, x, 960 - y);
            // No pixel counts as both. White needs a blue of at least 195 and the tag's yellow one
            // of at most 60.
            textPixels += Near(p, 255, 255, 255, 60);
            yellow += Near(p, 255, 204, 0, 60);
        }
    EXPECT_GT(textPixels, 200) << "white text drawn";
    EXPECT_GT(yellow, 200) << "tagged text drawn in its colour";
    SDL_FreeSurface(shot);
}

TEST_F(SoftwareTest, TextTexturesAreMadeOnlyWhenTheTextChanges) {
    Text* label = ui::MakeText(canvas, "Label", "Score 1", 60);
    ASSERT_TRUE(renderer->Render(world));
    // Counts taken after the first frame; the checks below look at the growth from here, not at
    // absolute numbers.
    const std::size_t layouts = renderer->painter().layoutCache().layoutsMade();
    const std::size_t textures = renderer->painter().textCache().size();
    label->color = {1, 0, 0, 1};  // a colour is applied when drawn: same textures
    label->transform().anchoredPosition.x += 50;
    ASSERT_TRUE(renderer->Render(world));
    EXPECT_EQ(renderer->painter().layoutCache().layoutsMade(), layouts);
    EXPECT_EQ(renderer->painter().textCache().size(), textures);
    // New letters need a new layout, exactly one for the one label that changed.
    label->text = "Score 2";
    ASSERT_TRUE(renderer->Render(world));
    EXPECT_EQ(renderer->painter().layoutCache().layoutsMade(), layouts + 1);
}

// Text under a steadily scaled parent is laid out at the scale it is shown at; while the scale
// moves, it keeps the layout it has.
TEST_F(SoftwareTest, TextHeldAtAScaleIsLaidOutAtThatScale) {
    GameObject* board = CreateObject("Board", canvas);
    ui::MakeText(board, "Label", "12", 80);
    auto renderFrames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            // Without this, Render would return false for a scene that has not changed, and the
            // check below would fail. It also makes every pass count as a real frame.
            renderer->Invalidate();
            ASSERT_TRUE(renderer->Render(world));
        }
    };
    // Lets the text settle at its first scale before the count is taken.
    renderFrames(8);
    const std::size_t layouts = renderer->painter().layoutCache().layoutsMade();
    for (int i = 0; i < 8; ++i) {  // a pop: a new scale every frame
        // Runs from 1.2 down to 0.85 in steps of 0.05, so no two frames in a row show the same
        // scale.
        board->transform().localScale = {1.2f - 0.05f * static_cast<float>(i), 1.2f - 0.05f * static_cast<float>(i)};
        renderFrames(1);
    }
    EXPECT_EQ(renderer->painter().layoutCache().layoutsMade(), layouts) << "a moving scale lays nothing out";
    board->transform().localScale = {0.5f, 0.5f};  // held, like the scaled play board
    renderFrames(8);
    // Eight frames at one scale make one new layout, not one per frame: once made, it is used
    // again.
    EXPECT_EQ(renderer->painter().layoutCache().layoutsMade(), layouts + 1);
    board->transform().localScale = {1, 1};  // back at the canvas's scale: laid out for it at once
    renderFrames(1);
    EXPECT_EQ(renderer->painter().layoutCache().layoutsMade(), layouts + 2);
    renderFrames(8);
    EXPECT_EQ(renderer->painter().layoutCache().layoutsMade(), layouts + 2) << "nothing more once it rests";
}

TEST_F(SoftwareTest, ArtIsRasterisedAtTheSizeItIsShown) {
    Image* image = Picture("test_disc", {0, 0, 200, 100}, Color::White());
    ASSERT_TRUE(renderer->Render(world));
    EXPECT_EQ(renderer->painter().artCache().size(), 1u);
    for (int i = 0; i < 8; ++i) {  // scaled by animation, a new size every frame: the same texture, stretched
        // Runs from 1.1 to 1.45 and stops short of the 1.5 held below, so that scale is new when
        // it comes.
        image->transform().localScale = {1.1f + 0.05f * static_cast<float>(i), 1.1f + 0.05f * static_cast<float>(i)};
        ASSERT_TRUE(renderer->Render(world));
    }
    EXPECT_EQ(renderer->painter().artCache().size(), 1u);
    image->transform().localScale = {1.5f, 1.5f};  // held at a scale (a scaled board): made at that size
    // The scale has to stay the same over several frames before a picture is made for it; together
    // with the first, that makes two.
    for (int i = 0; i < 8; ++i) {
        renderer->Invalidate();
        ASSERT_TRUE(renderer->Render(world));
    }
    EXPECT_EQ(renderer->painter().artCache().size(), 2u);
    // A change of the image's own size, unlike a change of scale, gets its new picture in the very
    // next frame.
    image->transform().sizeDelta = {300, 100};
    ASSERT_TRUE(renderer->Render(world));
    EXPECT_EQ(renderer->painter().artCache().size(), 3u);
}

// A tint held for a few frames is multiplied into a copy of the picture; the copy must look exactly
// like the per-frame multiply it replaces, and a tint that changes every frame must not pile up copies.
TEST_F(SoftwareTest, ASteadyTintIsBakedAndLooksLikeTheMultiplyItReplaces) {
    Image* background = Box(canvas, "Background", {0, 0, 1080, 1920});
    background->color = {0.1f, 0.3f, 0.5f, 1};
    Image* translucent = Picture("test_disc", {100, 100, 400, 400}, {0.9f, 0.5f, 0.2f, 0.6f});
    Picture("test_square", {600, 100, 400, 400}, {0.3f, 0.8f, 0.4f, 1});
    // Draws the scene again even if it is unchanged, saves it and loads it back. The caller owns
    // the surface returned, which may be null, and has to free it.
    auto shot = [&](const char* path) {
        renderer->Invalidate();
        EXPECT_TRUE(renderer->Render(world));
        EXPECT_TRUE(renderer->SaveScreenshot(path));
        return IMG_Load(path);
    };
    SDL_Surface* modulated = shot("/tmp/tint_first.png");
    EXPECT_EQ(renderer->painter().artCache().tintedCopies(), 0u) << "a tint seen once is not copied yet";
    for (int i = 0; i < 8; ++i) {
        renderer->Invalidate();
        ASSERT_TRUE(renderer->Render(world));
    }
    SDL_Surface* baked = shot("/tmp/tint_held.png");
    // One copy each for the disc and the square. The background box adds none.
    EXPECT_EQ(renderer->painter().artCache().tintedCopies(), 2u);
    ASSERT_NE(modulated, nullptr);
    ASSERT_NE(baked, nullptr);
    // Points in output pixels: two inside the disc, one just within its top rim where the edge is
    // smoothed, one on the square, one in its dark band, and one on the bare background.
    for (auto [x, y] : {std::pair{150, 850}, {110, 780}, {150, 711}, {400, 850}, {400, 715}, {350, 500}}) {
        const Pixel a = At(modulated, x, y), b = At(baked, x, y);
        // A tolerance of 2 instead of the usual 40 leaves room for rounding, but not for a visible
        // difference.
        EXPECT_TRUE(Near(a, b.r, b.g, b.b, 2)) << "pixel " << x << ", " << y;
    }
    SDL_FreeSurface(modulated);
    SDL_FreeSurface(baked);

    for (int i = 0; i < 10; ++i) {  // a fade: a new alpha every frame
        // Ten different alphas from 0.5 down to 0.14, none held for a second frame, so none earns
        // a copy.
        translucent->color.a = 0.5f - 0.04f * static_cast<float>(i);
        renderer->Invalidate();
        ASSERT_TRUE(renderer->Render(world));
    }
    EXPECT_EQ(renderer->painter().artCache().tintedCopies(), 2u);

    // A board-sized picture is redrawn only where something over it changes: its tint is not worth
    // a second copy of its pixels.
    translucent->color.a = 0.6f;  // back to the tint already copied
    // Held for as many frames as the tints copied above, so its size is what keeps the count at 2.
    Picture("test_square", {0, 0, 1080, 1200}, {0.7f, 0.7f, 0.9f, 1});
    for (int i = 0; i < 8; ++i) {
        renderer->Invalidate();
        ASSERT_TRUE(renderer->Render(world));
    }
    EXPECT_EQ(renderer->painter().artCache().tintedCopies(), 2u);
}

// A picture no longer shown is let go after a while when it is large (a superseded background or
// board), while small ones stay cached until the cache is crowded.
TEST_F(SoftwareTest, LargePicturesNoLongerShownAreDropped) {
    Image* large = Picture("test_square", {0, 0, 1080, 1920}, Color::White());
    Picture("test_disc", {0, 0, 100, 100}, Color::White());
    ASSERT_TRUE(renderer->Render(world));
    EXPECT_EQ(renderer->painter().artCache().size(), 2u);
    // An inactive object is left out of the draw list, so its picture goes unused from here on,
    // while the disc is still drawn in every frame.
    large->gameObject().SetActive(false);
    for (int i = 0; i < 500; ++i) {
        // The scene is still, so each of the 500 frames has to be forced.
        renderer->Invalidate();
        ASSERT_TRUE(renderer->Render(world));
    }
    EXPECT_EQ(renderer->painter().artCache().size(), 1u) << "only the small disc is kept";
}

TEST_F(SoftwareTest, UnknownArtIsLeftOutWithOneWarning) {
    Log::Init(spdlog::level::off);
    // The log is shared by the process; lines left by earlier tests would be counted below.
    Log::ClearRecent();
    Picture("no_such_art", {0, 0, 100, 100}, Color::White());
    ASSERT_TRUE(renderer->Render(world));
    Step();
    // A second image with the same unknown name changes the frame, so it is really drawn, yet the
    // name must not be reported again.
    Picture("no_such_art", {200, 0, 100, 100}, Color::White());
    ASSERT_TRUE(renderer->Render(world));
    std::size_t warnings = 0;
    // Recent lines are read here although output is switched off. Each line that names the sprite
    // in quotes adds one.
    for (auto& line : Log::Recent()) warnings += line.text.find("'no_such_art'") != std::string::npos;
    EXPECT_EQ(warnings, 1u);
}

}  // namespace
}  // namespace quillet
