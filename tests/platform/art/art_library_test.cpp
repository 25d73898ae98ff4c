#include "platform/art/art_library.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace quillet {
namespace {

// Fills its whole box with opaque red and records the box it was given.
struct BoxRecorder {
    std::optional<std::pair<double, double>>* box;
    void operator()(cairo_t* cr, double w, double h) const {
        *box = std::pair{w, h};
        cairo_set_source_rgba(cr, 1, 0, 0, 1);
        cairo_rectangle(cr, 0, 0, w / 2, h);
        cairo_fill(cr);
    }
};

class ArtLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(library.Register("half", {100, 50, BoxRecorder{&box}, 12})); }

    ArtLibrary library;
    std::optional<std::pair<double, double>> box;
};

TEST_F(ArtLibraryTest, AnswersQueriesForRegisteredAndUnknownNames) {
    library.Register("another", {10, 20, BoxRecorder{&box}});
    EXPECT_TRUE(library.Has("half"));
    EXPECT_EQ(library.NaturalSize("half"), (ArtSize{100, 50}));
    EXPECT_DOUBLE_EQ(library.SliceBorder("half"), 12);
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"another", "half"}));

    EXPECT_FALSE(library.Has("missing"));
    EXPECT_EQ(library.NaturalSize("missing"), std::nullopt);
    EXPECT_DOUBLE_EQ(library.SliceBorder("missing"), 0);
    EXPECT_EQ(library.Rasterize("missing", 32, 32), std::nullopt);
    EXPECT_FALSE(box.has_value()) << "nothing was drawn for unknown names";
}

TEST_F(ArtLibraryTest, RefusesIncompleteRecipes) {
    struct Case {
        const char* name;
        ArtRecipe recipe;
    };
    const auto draw = [](cairo_t*, double, double) {};
    const Case cases[] = {
        {"", {10, 10, draw}},
        {"no_draw", {10, 10, nullptr}},
        {"zero_width", {0, 10, draw}},
        {"negative_height", {10, -4, draw}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(library.Register(c.name, c.recipe));
        EXPECT_FALSE(library.Has(c.name));
    }
}

TEST_F(ArtLibraryTest, RegisteringAgainReplacesTheRecipe) {
    bool newDrawn = false;
    ASSERT_TRUE(library.Register("half", {40, 40, [&](cairo_t*, double, double) { newDrawn = true; }}));
    EXPECT_EQ(library.NaturalSize("half"), (ArtSize{40, 40}));
    ASSERT_TRUE(library.Rasterize("half", 40, 40).has_value());
    EXPECT_TRUE(newDrawn);
    EXPECT_FALSE(box.has_value());
}

// The recipe draws in reference pixels: one uniform scale fits the natural size to the bitmap, and a
// bitmap of another aspect gives a longer box on one side.
TEST_F(ArtLibraryTest, HandsTheRecipeItsBoxInReferencePixels) {
    struct Case {
        int width, height;
        double boxW, boxH;
    };
    const Case cases[] = {
        {100, 50, 100, 50},  // natural size
        {200, 100, 100, 50}, // twice as sharp, same drawing
        {300, 100, 150, 50}, // wider than natural: the box grows in width
        {50, 50, 100, 100},  // taller than natural aspect: the box grows in height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        box.reset();
        auto bitmap = library.Rasterize("half", c.width, c.height);
        ASSERT_TRUE(bitmap.has_value());
        EXPECT_EQ(bitmap->width, c.width);
        EXPECT_EQ(bitmap->height, c.height);
        EXPECT_EQ(bitmap->pixels.size(), static_cast<std::size_t>(c.width) * c.height);
        ASSERT_TRUE(box.has_value());
        EXPECT_DOUBLE_EQ(box->first, c.boxW);
        EXPECT_DOUBLE_EQ(box->second, c.boxH);
        // The left half of every row is red, the right half empty, whatever the size.
        EXPECT_EQ(bitmap->At(0, c.height - 1), 0xFFFF0000u);
        EXPECT_EQ(bitmap->At(c.width / 2 - 1, 0), 0xFFFF0000u);
        EXPECT_EQ(bitmap->At(c.width / 2, 0), 0u);
        EXPECT_EQ(bitmap->At(c.width - 1, c.height - 1), 0u);
    }
}

TEST_F(ArtLibraryTest, RefusesSizesOutsideTheAcceptedRange) {
    const std::pair<int, int> sizes[] = {{0, 10}, {10, 0}, {-5, 5}, {ArtLibrary::MaxPixelSide + 1, 1}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        EXPECT_EQ(library.Rasterize("half", w, h), std::nullopt);
    }
    EXPECT_FALSE(box.has_value());
    EXPECT_TRUE(library.Rasterize("half", 1, 1).has_value());
}

TEST_F(ArtLibraryTest, ReportsFailureWhenTheRecipeBreaksTheCairoContext) {
    library.Register("broken", {10, 10, [](cairo_t* cr, double, double) {
                         cairo_scale(cr, 0, 0);  // a singular matrix puts the context in an error state
                         cairo_paint(cr);
                     }});
    EXPECT_EQ(library.Rasterize("broken", 10, 10), std::nullopt);
}

}  // namespace
}  // namespace quillet
