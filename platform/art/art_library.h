#pragma once
// Named vector-art recipes drawn with cairo into bitmaps at whatever pixel size the screen needs.
//
// A recipe draws in reference pixels (the 1080 x 1920 canvas). Rasterize scales it uniformly by the
// smaller of the two ratios pixel size / natural size and hands the recipe the box that the scaled
// bitmap covers, in reference pixels: at the natural aspect that is exactly the natural size, at another
// aspect one side is longer. Shapes therefore keep their proportions and stroke widths; stretchy art
// (panels, buttons, bars) fills the box and fixed-shape art centres itself in it.
#include "platform/art/art_bitmap.h"

#include <cairo.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

struct ArtRecipe {
    int width = 0;   // natural size in reference pixels
    int height = 0;
    std::function<void(cairo_t*, double w, double h)> draw;
    // Reference pixels along each edge that must not stretch when the picture is drawn 9-sliced
    // (rounded corners of panels and buttons); 0 for art that is never sliced.
    double sliceBorder = 0;
};

struct ArtSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const ArtSize&) const = default;
};

class ArtLibrary {
public:
    // Largest side Rasterize accepts, in pixels.
    static constexpr int MaxPixelSide = 8192;

    // The library the app draws from; other layers add their recipes to it at start-up.
    static ArtLibrary& Instance();

    // Adds or replaces the recipe `name`. Refuses (logs, returns false) an empty name, a missing draw
    // function or a natural size that is not positive.
    bool Register(std::string_view name, ArtRecipe recipe);
    bool Has(std::string_view name) const;
    std::optional<ArtSize> NaturalSize(std::string_view name) const;
    // 0 for an unknown name.
    double SliceBorder(std::string_view name) const;
    // Registered names in sorted order.
    std::vector<std::string> Names() const;

    // Draws `name` into a fresh transparent bitmap of exactly pixelWidth x pixelHeight.
    // nullopt for an unknown name, a size outside 1..MaxPixelSide, or a recipe that left cairo in an
    // error state (logged).
    std::optional<ArtBitmap> Rasterize(std::string_view name, int pixelWidth, int pixelHeight) const;

private:
    std::map<std::string, ArtRecipe, std::less<>> recipes;
};

}  // namespace quillet
