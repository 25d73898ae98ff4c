/*
 * Keeps drawing recipes by name and turns one into a bitmap on request. Register filters out
 * unusable recipes, so the lookups and Rasterize rely on a stored recipe having a callable draw
 * function and a positive size. Rasterize wraps fresh pixel memory in a cairo surface, scales the
 * context, runs the recipe and returns the pixels only if cairo ended without an error.
 */
#include "platform/art/art_library.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

namespace quillet {

namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

}  // namespace

ArtLibrary& ArtLibrary::Instance() {
    static ArtLibrary library;
    return library;
}

bool ArtLibrary::Register(std::string_view name, ArtRecipe recipe) {
    if (name.empty() || !recipe.draw || recipe.width <= 0 || recipe.height <= 0) {
        spdlog::warn("Art recipe '{}' not registered: it needs a name, a draw function and a positive size", name);
        return false;
    }
    recipes.insert_or_assign(std::string(name), std::move(recipe));
    return true;
}

// The map's std::less<> comparator lets find take the string_view directly, without building a
// std::string.
bool ArtLibrary::Has(std::string_view name) const { return recipes.find(name) != recipes.end(); }

std::optional<ArtSize> ArtLibrary::NaturalSize(std::string_view name) const {
    auto found = recipes.find(name);
    if (found == recipes.end()) return std::nullopt;
    return ArtSize{found->second.width, found->second.height};
}

double ArtLibrary::SliceBorder(std::string_view name) const {
    auto found = recipes.find(name);
    return found == recipes.end() ? 0.0 : found->second.sliceBorder;
}

std::vector<std::string> ArtLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(recipes.size());
    for (const auto& entry : recipes) names.push_back(entry.first);
    return names;
}

std::optional<ArtBitmap> ArtLibrary::Rasterize(std::string_view name, int pixelWidth, int pixelHeight) const {
    auto found = recipes.find(name);
    if (found == recipes.end()) return std::nullopt;
    if (pixelWidth < 1 || pixelHeight < 1 || pixelWidth > MaxPixelSide || pixelHeight > MaxPixelSide) {
        spdlog::warn("Art '{}' not rasterised: size {}x{} is outside 1..{}", name, pixelWidth, pixelHeight,
                     MaxPixelSide);
        return std::nullopt;
    }
    const ArtRecipe& recipe = found->second;

    ArtBitmap bitmap;
    bitmap.width = pixelWidth;
    bitmap.height = pixelHeight;
    bitmap.pixels.assign(static_cast<std::size_t>(pixelWidth) * pixelHeight, 0u);

    // cairo draws straight into the bitmap's pixels: ARGB32 rows are exactly width * 4 bytes.
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight,
        pixelWidth * 4));
    // Declared after the surface, which is declared after the bitmap, so an early return releases
    // context, surface and pixels in that order.
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));

    // A 180 x 180 recipe at 360 x 540 pixels gets min(2, 3) = 2, so it draws in a box of 180 x
    // 270. Register's size check keeps these divisors above zero.
    const double scale = std::min(static_cast<double>(pixelWidth) / recipe.width,
                                  static_cast<double>(pixelHeight) / recipe.height);
    cairo_scale(cr.get(), scale, scale);
    recipe.draw(cr.get(), pixelWidth / scale, pixelHeight / scale);

    // Cairo errors stick to the context, so this one check also covers a failed surface or context
    // creation.
    if (cairo_status_t status = cairo_status(cr.get()); status != CAIRO_STATUS_SUCCESS) {
        spdlog::warn("Art '{}' not rasterised: cairo reported '{}'", name, cairo_status_to_string(status));
        return std::nullopt;
    }
    cr.reset();
    // Finishes pending drawing into the pixel memory before the bitmap is handed back.
    cairo_surface_flush(surface.get());
    return bitmap;
}

}  // namespace quillet
