// The Quillet logo (the name spelt on bouncing number bricks), the application icon (the logo's
// first brick with its star) and the title picture (a field of number bricks with one falling).
#include "platform/art/builtin/builtin_groups.h"
#include "platform/art/builtin/builtin_art.h"
#include "platform/art/builtin/motifs.h"

#include <array>
#include <cmath>
#include <string_view>

namespace quillet {

namespace {

using namespace art;

constexpr std::array<ArtColor, 7> TileColors{palette::Coral, palette::Amber, palette::Mint, palette::Sky,
                                             palette::Violet, palette::Pink,  palette::Orange};

// A tile tipped by `angle` about its centre, with a soft shadow under it.
void DrawTippedTile(cairo_t* cr, ArtRect r, double angle, ArtColor color, char glyph) {
    cairo_save(cr);
    cairo_translate(cr, r.CenterX(), r.CenterY());
    cairo_rotate(cr, angle);
    const ArtRect local{-r.w / 2, -r.h / 2, r.w, r.h};
    SoftShadowRoundedRect(cr, local.Offset(0, r.h * 0.08).Inset(r.w * 0.04), r.w * 0.22, r.w * 0.1,
                          ArtColor::Black(0.22));
    DrawBrickTile(cr, local, color, glyph);
    cairo_restore(cr);
}

void DrawLogo(cairo_t* cr, double w, double h) {
    DesignSpace grid(cr, w, h, 1000, 320);
    constexpr std::string_view Name = "QUILLET";
    constexpr double Tile = 124, Gap = 12, Left = 30;
    for (std::size_t i = 0; i < Name.size(); ++i) {
        const double bounce = std::sin(static_cast<double>(i) * 1.4) * 16;
        const double angle = (i % 2 == 0 ? -1 : 1) * 0.07;
        const ArtRect tile{Left + static_cast<double>(i) * (Tile + Gap), 110 + bounce, Tile, Tile};
        DrawTippedTile(cr, tile, angle, TileColors[i], Name[i]);
    }
    DrawGoldStar(cr, 930, 80, 52);
    DrawSparkle(cr, 860, 40, 16, palette::GoldLight);
    DrawSparkle(cr, 60, 70, 14, palette::GoldLight);
    DrawSparkle(cr, 120, 40, 9, ArtColor::White());
}

// The logo's "Q" brick and gold star on their own, square, for the desktop icon. Drawn larger and
// tipped less than in the logo so it still reads at 16 x 16.
void DrawAppIcon(cairo_t* cr, double w, double h) {
    DesignSpace grid(cr, w, h, 512, 512);
    DrawTippedTile(cr, {40, 64, 420, 420}, -0.05, TileColors[0], 'Q');
    DrawGoldStar(cr, 418, 104, 84);
    DrawSparkle(cr, 300, 40, 26, palette::GoldLight);
}

// The title picture: five columns of number bricks, one brick falling, each number in the colours
// `colors` give it (the game's own, so the title matches the board the player will see).
void DrawTitleArt(cairo_t* cr, double w, double h, const TitleArtColors& colors) {
    DesignSpace grid(cr, w, h, 1000, 800);
    constexpr double Column = 165, Tile = 150, Left = 92, Floor = 780;
    constexpr std::array<std::string_view, 5> Stacks{"725", "3", "94", "6182", "45"};  // bottom to top
    const auto body = [&](char digit) { return colors.Body(digit - '0'); };
    const auto label = [&](char digit) { return colors.Label(digit - '0'); };
    for (std::size_t c = 0; c < Stacks.size(); ++c) {
        const double x = Left + static_cast<double>(c) * Column;
        FillRoundedRect(cr, {x - 4, 90, Tile + 8, Floor - 90}, 28, ArtColor::White(c % 2 == 0 ? 0.12 : 0.22));
        for (std::size_t row = 0; row < Stacks[c].size(); ++row) {
            const double y = Floor - static_cast<double>(row + 1) * (Tile + 8);
            const char digit = Stacks[c][row];
            DrawBrickTile(cr, {x, y, Tile, Tile}, body(digit), digit, label(digit));
        }
    }
    // The falling brick over the second column, with speed streaks above it.
    const double fallX = Left + Column;
    for (int i = 0; i < 3; ++i)
        FillCapsule(cr, {fallX + 30 + i * 36.0, 40.0 + i * 14, 18, 90.0 - i * 24}, ArtColor::White(0.5));
    cairo_save(cr);
    cairo_translate(cr, fallX + Tile / 2, 170 + Tile / 2);
    cairo_rotate(cr, 0.05);
    DrawBrickTile(cr, {-Tile / 2, -Tile / 2, Tile, Tile}, body('8'), '8', label('8'));
    cairo_restore(cr);
    DrawGoldStar(cr, 880, 120, 56);
    DrawGoldStar(cr, 700, 60, 30);
    DrawSparkle(cr, 960, 230, 18, palette::GoldLight);
    DrawSparkle(cr, 620, 140, 12, ArtColor::White());
}

}  // namespace

ArtColor TitleArtColors::Body(int number) const {
    if (bodies.empty()) return TileColors[static_cast<std::size_t>(number) % TileColors.size()];
    return bodies[static_cast<std::size_t>(number) % bodies.size()];
}

ArtColor TitleArtColors::Label(int number) const {
    return labels.empty() ? ArtColor::White() : labels[static_cast<std::size_t>(number) % labels.size()];
}

ArtRecipe TitleArtRecipe(TitleArtColors colors) {
    return {1000, 800, [colors = std::move(colors)](cairo_t* cr, double w, double h) { DrawTitleArt(cr, w, h, colors); }};
}

void RegisterLogoArt(ArtLibrary& library) {
    library.Register("logo", {1000, 320, DrawLogo});
    library.Register("app_icon", {512, 512, DrawAppIcon});
    library.Register("title_art", TitleArtRecipe({}));
}

}  // namespace quillet
