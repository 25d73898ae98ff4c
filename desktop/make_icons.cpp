// Draws the desktop icon in every hicolor size from the game's own "app_icon" art, at build time:
//   quillet_make_icons OUTDIR NAME
// writes OUTDIR/<size>x<size>/apps/NAME.png for each size.
#include "platform/art/builtin/builtin_art.h"

#include <cairo.h>

#include <array>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

constexpr std::array Sizes{16, 22, 24, 32, 48, 64, 128, 256, 512};

bool WriteIcon(const quillet::ArtBitmap& bitmap, const std::filesystem::path& path) {
    // The bitmap is premultiplied ARGB32 in cairo's own layout, so cairo writes it as it is.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
    cairo_surface_t* image = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, bitmap.width,
                                                                 bitmap.height, bitmap.width * 4);
    const cairo_status_t status = cairo_surface_status(image) == CAIRO_STATUS_SUCCESS
                                      ? cairo_surface_write_to_png(image, path.c_str())
                                      : cairo_surface_status(image);
    cairo_surface_destroy(image);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::cerr << "quillet_make_icons: cannot write " << path << ": " << cairo_status_to_string(status) << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quillet_make_icons OUTDIR NAME\n";
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    const std::string name = argv[2];
    auto& library = quillet::ArtLibrary::Instance();
    quillet::RegisterBuiltinArt(library);
    for (const int size : Sizes) {
        const auto bitmap = library.Rasterize("app_icon", size, size);
        if (!bitmap) return 1;
        const auto dir = outDir / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        if (error) {
            std::cerr << "quillet_make_icons: cannot create " << dir << ": " << error.message() << "\n";
            return 1;
        }
        if (!WriteIcon(*bitmap, dir / (name + ".png"))) return 1;
    }
    return 0;
}
