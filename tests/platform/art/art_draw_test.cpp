#include "platform/art/art_draw.h"
#include "platform/art/art_library.h"

#include <gtest/gtest.h>

#include <functional>

namespace quillet {
namespace {

using namespace art;

ArtBitmap Draw(int w, int h, std::function<void(cairo_t*, double, double)> draw) {
    ArtLibrary library;
    library.Register("under_test", {w, h, std::move(draw)});
    return *library.Rasterize("under_test", w, h);
}

int AlphaAt(const ArtBitmap& b, int x, int y) { return ArtBitmap::Alpha(b.At(x, y)); }

// The shadow is assembled from nine pieces; along any line out of the shape its alpha must be solid
// inside, fall without a dip or bump across the piece seams, and reach zero past the blur.
TEST(SoftShadowRoundedRect, FadesSmoothlyWithoutSeams) {
    const ArtBitmap b = Draw(200, 200, [](cairo_t* cr, double, double) {
        SoftShadowRoundedRect(cr, {50, 50, 100, 100}, 20, 30, ArtColor::Black(1.0));
    });
    struct Line {
        const char* where;
        int x0, y0, dx, dy, steps;
    };
    const Line lines[] = {
        {"edge, outwards from the middle", 100, 100, 0, -1, 100},
        {"corner, diagonally outwards", 100, 100, -1, -1, 100},
        {"along a piece seam", 70, 100, 0, -1, 100},  // x = left edge of the middle piece
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.where);
        int previous = 256;
        for (int i = 0; i < line.steps; ++i) {
            const int a = AlphaAt(b, line.x0 + i * line.dx, line.y0 + i * line.dy);
            EXPECT_LE(a, previous + 1) << "step " << i;
            previous = a;
        }
        EXPECT_EQ(AlphaAt(b, line.x0, line.y0), 255);
        EXPECT_EQ(previous, 0);
    }
    // Across a seam (x = 70, the left edge of the middle piece) the solid part stays solid.
    for (int x = 66; x <= 74; ++x) EXPECT_EQ(AlphaAt(b, x, 100), 255) << "x " << x;
}

TEST(FillRing, LeavesTheMiddleOpen) {
    const ArtBitmap b = Draw(100, 100, [](cairo_t* cr, double, double) {
        FillRing(cr, 50, 50, 40, 20, ArtColor::White());
    });
    EXPECT_EQ(AlphaAt(b, 50, 50), 0);
    EXPECT_EQ(AlphaAt(b, 50, 20), 255);
    EXPECT_EQ(AlphaAt(b, 50, 5), 0);
}

// A design grid is scaled to the shorter side and centred in the box.
TEST(DesignSpace, CentresTheGridInAWideBox) {
    const ArtBitmap b = Draw(300, 100, [](cairo_t* cr, double w, double h) {
        DesignSpace grid(cr, w, h, 10);
        cairo_rectangle(cr, 0, 0, 10, 10);
        SetSource(cr, ArtColor::White());
        cairo_fill(cr);
    });
    EXPECT_EQ(AlphaAt(b, 99, 50), 0);
    EXPECT_EQ(AlphaAt(b, 100, 50), 255);
    EXPECT_EQ(AlphaAt(b, 199, 50), 255);
    EXPECT_EQ(AlphaAt(b, 200, 50), 0);
}

}  // namespace
}  // namespace quillet
