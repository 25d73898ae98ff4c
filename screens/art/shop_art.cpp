// The shop's pack pictures, piles of the library's own coin and gem that grow with the pack, and the
// remove-ads badge.
#include "platform/art/art_draw.h"
#include "screens/art/panel_art.h"

#include <array>
#include <cmath>
#include <string>

namespace quillet {
namespace {

using namespace art;

// Draws the shop's coin and gem piles and its remove-ads badge. The recipes made in
// RegisterShopArt call DrawPile, which paints a glow and then hands the entries of a position
// table to PaintArt one by one. PaintArt asks the same library for the coin or gem bitmap while
// drawing, so those names are looked up then and not at registration.
constexpr int PackSide = 200;

// Paints the library's picture `name` centred at (cx, cy), `size` across, rasterised at the pixel
// size it covers on the target so it stays sharp.
void PaintArt(cairo_t* cr, const ArtLibrary& library, std::string_view name, double cx, double cy, double size) {
    // Converts the size to device pixels: on a 400-pixel target the 200-unit grid scales by 2, so
    // a piece of 78 needs 156 pixels. The minimum of 1 avoids an empty bitmap.
    double px = size, py = size;
    cairo_user_to_device_distance(cr, &px, &py);
    const int pixels = std::max(1, static_cast<int>(std::lround(std::abs(px))));
    auto bitmap = library.Rasterize(name, pixels, pixels);
    // Without a bitmap this piece is skipped and the rest of the pile is still drawn.
    if (!bitmap) return;
    // The surface borrows the bitmap's pixels instead of copying them, so the bitmap must outlive
    // it.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap->pixels.data()), CAIRO_FORMAT_ARGB32, bitmap->width, bitmap->height,
        bitmap->width * 4);
    cairo_save(cr);
    cairo_translate(cr, cx - size / 2, cy - size / 2);
    // Maps bitmap pixels back to grid units, 78 / 156 = 0.5 in the example, which cancels the
    // target's scale.
    cairo_scale(cr, size / pixels, size / pixels);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    // Also puts back the previous source, so the context lets go of the surface before it is
    // destroyed.
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

// The centre and the width of one coin or gem, in grid units.
struct Piece {
    double x, y, size;
};

// Piles, back to front, on a 200-unit grid: the later packs hold more.
constexpr std::array<Piece, 3> CoinPile0{{{70, 110, 78}, {130, 110, 78}, {100, 84, 84}}};
constexpr std::array<Piece, 6> CoinPile1{{{48, 122, 70}, {100, 122, 74}, {152, 122, 70},
                                          {74, 92, 74}, {126, 92, 74}, {100, 62, 80}}};
// Rows of four, three, two and one, lowest first, so upper coins overlap those below.
constexpr std::array<Piece, 10> CoinPile2{{{30, 140, 62}, {74, 140, 64}, {126, 140, 64}, {170, 140, 62},
                                           {52, 112, 66}, {100, 112, 68}, {148, 112, 66},
                                           {76, 82, 70}, {124, 82, 70}, {100, 52, 78}}};

void DrawPile(cairo_t* cr, double w, double h, const ArtLibrary& library, std::string_view piece,
              std::span<const Piece> pile, double glow) {
    DesignSpace grid(cr, w, h, PackSide);
    // A pale shadow serves as the glow. From glow 0 to 1 its radius grows from 48 to 68 and its
    // opacity from 0.22 to 0.40.
    SoftShadowCircle(cr, 100, 104, 48 + glow * 20, 28, ArtColor::Hex(0xFFF2B0, 0.22 + glow * 0.18));
    for (const Piece& p : pile) PaintArt(cr, library, piece, p.x, p.y, p.size);
}

constexpr std::array<Piece, 1> GemPile0{{{100, 100, 100}}};
constexpr std::array<Piece, 2> GemPile1{{{78, 108, 86}, {124, 96, 92}}};
constexpr std::array<Piece, 3> GemPile2{{{62, 118, 78}, {138, 118, 78}, {100, 86, 96}}};
constexpr std::array<Piece, 5> GemPile3{{{46, 128, 70}, {100, 132, 74}, {154, 128, 70}, {74, 92, 80}, {126, 92, 80}}};
constexpr std::array<Piece, 7> GemPile4{{{36, 140, 62}, {82, 142, 66}, {126, 142, 66}, {168, 140, 62},
                                         {62, 104, 72}, {138, 104, 72}, {100, 70, 86}}};
constexpr std::array<Piece, 10> GemPile5{{{28, 146, 58}, {70, 150, 62}, {116, 150, 62}, {162, 146, 58},
                                          {48, 116, 64}, {100, 118, 68}, {150, 116, 64},
                                          {72, 84, 72}, {128, 84, 72}, {100, 50, 82}}};

void DrawNoAds(cairo_t* cr, double w, double h) {
    DesignSpace grid(cr, w, h, PackSide);
    const ArtRect screen{36, 56, 128, 90};
    FillRoundedRect(cr, screen.Offset(0, 6), 18, ArtColor::Black(0.2));
    FillRoundedRectGradient(cr, screen, 18, ArtColor::Hex(0x5B8CFF), ArtColor::Hex(0x3557D6));
    const std::array<ArtPoint, 3> play{{{88, 78}, {88, 124}, {124, 101}}};
    FillPolygon(cr, play, ArtColor::White());
    // The red "no" sign across it.
    FillRing(cr, 100, 101, 78, 64, ArtColor::Hex(0xFF4D5E));
    // As wide as the ring is thick. Both ends lie about 67 from the centre, inside the ring's 64
    // to 78, so they merge with it.
    StrokeLine(cr, {52, 54}, {148, 148}, 14, ArtColor::Hex(0xFF4D5E));
}

}  // namespace

std::string CoinPackArtName(int pack) { return "shop_coin_pack_" + std::to_string(pack); }
std::string GemPackArtName(int pack) { return "shop_gem_pack_" + std::to_string(pack); }

void RegisterShopArt(ArtLibrary& library) {
    const auto pile = [&library](std::string_view piece, std::span<const Piece> pieces, double glow) {
        // The recipe keeps a reference to the library, which must still exist when it draws. The
        // name and span are views too, and they stay valid because they point to literals and
        // static tables.
        return ArtRecipe{PackSide, PackSide, [&library, piece, pieces, glow](cairo_t* cr, double w, double h) {
                             DrawPile(cr, w, h, library, piece, pieces, glow);
                         }};
    };
    library.Register(CoinPackArtName(0), pile("coin", CoinPile0, 0.0));
    library.Register(CoinPackArtName(1), pile("coin", CoinPile1, 0.5));
    library.Register(CoinPackArtName(2), pile("coin", CoinPile2, 1.0));
    // Glow rises in fifths over the six gem packs, and in halves over the three coin packs.
    library.Register(GemPackArtName(0), pile("gem", GemPile0, 0.0));
    library.Register(GemPackArtName(1), pile("gem", GemPile1, 0.2));
    library.Register(GemPackArtName(2), pile("gem", GemPile2, 0.4));
    library.Register(GemPackArtName(3), pile("gem", GemPile3, 0.6));
    library.Register(GemPackArtName(4), pile("gem", GemPile4, 0.8));
    library.Register(GemPackArtName(5), pile("gem", GemPile5, 1.0));
    library.Register("icon_no_ads", {PackSide, PackSide, DrawNoAds});
}

}  // namespace quillet
